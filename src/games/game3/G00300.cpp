/*
 * Draws a checkpoint button from its number and its activity and solved flags, and passes clicks
 * to the model's handler. Callers that set the flags directly must call Init or UpdateUI
 * afterwards.
 */
#include "games/game3/G00300.h"

#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "games/game3/M003.h"

namespace td {

void G00300::Init(int num, int idx, const std::string& k) {
    number = num;
    index = idx;
    key = k;
    UpdateUI();
}

void G00300::SetNumber(int num) {
    number = num;
    UpdateUI();
}

void G00300::SetCheckpointStatus(bool isActivity) {
    activity = isActivity;
    UpdateUI();
}

void G00300::UpdateUI() {
    if (auto* t = m_text.get<engine::Text>()) t->setText(std::to_string(number));
    const bool next = activity && !solved;
    // Locked takes colour 1 and solved takes 0; the next one takes 2, or 0 when fewer than three
    // colours are set.
    const std::size_t k = !activity ? 1 : next && m_colors.size() > 2 ? 2 : 0;
    if (auto* img = m_image.get<engine::Image>(); img && k < m_colors.size()) Look::Apply(*img, m_colors[k]);
    if (engine::Node* lock = img_lock.get()) lock->setActive(!activity);
    if (engine::Node* done = img_done.get()) done->setActive(activity && solved);
}

void G00300::OnClick() {
    // A locked button swallows the click.
    if (!activity) return;
    if (M003* model = M003::GetInstance()) model->DoClickCheckPointHandler.emit(this);
}

}  // namespace td
