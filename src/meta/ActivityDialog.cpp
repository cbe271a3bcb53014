#include "meta/ActivityDialog.h"

#include "Configs/Configs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "meta/MetaRows.h"
#include "ui/DialogManager.h"

namespace td {

void ActivityDialog::Load(int day) {
    const TActivity* row = Configs::TActivitys.find(day);
    if (!row) return;
    MetaRows::SetText(m_txt_awards, "+" + std::to_string(row->Item));
    if (day >= 1 && day <= static_cast<int>(m_languages.size()))
        MetaRows::SetKey(m_txt_day, m_languages[static_cast<std::size_t>(day - 1)]);
    PlayAni();
}

void ActivityDialog::OnClickButton() {
    if (DialogManager* dm = DialogManager::GetInstance()) dm->Close(node());
}

// Half a turn every 2 s, for ever; the rays look the same after half a turn,
// so each loop picks up where the last one ended.
void ActivityDialog::PlayAni() {
    engine::Node* circle = m_img_circle.get();
    if (!circle) return;
    engine::tween::kill(*circle);
    engine::tween::rotateBy(*circle, 180, 2).ease(engine::Ease::Linear).setLoops(-1);
}

}  // namespace td
