#include "shell/LevelUp.h"

#include "Configs/Configs.h"
#include "GameManager/GM.h"
#include "Utils/Language.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"
#include "platform/AdsManager.h"
#include "ui/DialogManager.h"

namespace td {

namespace tween = engine::tween;
using engine::Node;

namespace {

void setText(const engine::NodeHandle& h, const std::string& s) {
    if (Node* n = h.get())
        if (auto* t = n->get<engine::Text>()) t->setText(s);
}

}  // namespace

void LevelUp::awake() { self_ = nodeHandle(); }

void LevelUp::start() { InitUI(); }

void LevelUp::InitUI() {
    const int lv = m_level;
    setText(m_txt_lv_value, Language::Fill(Language::GetInstance().GetText("TXT_NO_71010"), {std::to_string(lv)}));
    if (const TPlayer* row = Configs::TPlayers.find(lv)) setText(m_txt_awards, "+" + std::to_string(row->Item));
    Node* halo = m_img_cirlce.get();
    if (!halo) return;
    tween::kill(*halo);
    const engine::NodeHandle h = halo->handle();
    auto s = tween::sequence();
    s.appendCallback([h] {
        if (Node* n = h.get()) {
            n->setScale(0.8f);
            if (auto* g = n->graphic()) g->setAlpha(1);
        }
    });
    s.append(tween::fadeTo(*halo, 0, 1));
    s.join(tween::scaleTo(*halo, 1.2f, 1));
    s.appendInterval(1);
    s.setLoops(-1);
    s.setTarget(*halo);
}

void LevelUp::Settle() {
    if (settled_) return;
    settled_ = true;
    GM::GetInstance().PayLevelReward(m_level);
}

void LevelUp::OnClickOK() {
    if (settled_) return;
    Settle();
    if (DialogManager* dm = DialogManager::GetInstance()) dm->Close(node());
    if (AdsManager::instance) AdsManager::instance->ShowInsertVideo();
}

bool LevelUp::IsOpenFor(int level) {
    const DialogManager* dm = DialogManager::GetInstance();
    if (!dm) return false;
    for (const DialogData& d : dm->m_childs)
        if (const Node* n = d.child.get())
            if (const auto* dialog = n->get<LevelUp>(); dialog && dialog->m_level == level) return true;
    return false;
}

// The back key closes the dialog through the stack without OK: the reward is
// still paid. A dialog that goes with the whole scene (at quit) was never
// taken off the stack and pays nothing: its reward waits for the next start.
void LevelUp::onDestroy() {
    DialogManager* dm = DialogManager::GetInstance();
    if (!dm) return;
    for (const DialogData& d : dm->m_childs)
        if (d.child == self_) return;
    Settle();
}

}  // namespace td
