/*
 * Fills the pause window's texts and answers its buttons: a button's handler is called first, then
 * the window closes itself through the DialogManager stack.
 */
#include "ui/Pause.h"

#include "Utils/LanguageComponent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/DialogManager.h"
#include "ui/Utils.h"

namespace td {

void Pause::SetScore(int score) {
    if (engine::Node* n = m_lb_score_value.get())
        if (auto* t = n->get<engine::Text>()) t->setText(Utils::FormatNumber(score));
}

void Pause::SetValueText(const std::string& text) {
    if (engine::Node* n = m_lb_score_value.get())
        if (auto* t = n->get<engine::Text>()) t->setText(text);
}

// Sets the key of the caption above the score, not of the window's title.
void Pause::SetTitle(const std::string& id) {
    if (engine::Node* n = m_lb_score.get())
        if (auto* lc = n->get<LanguageComponent>()) lc->SetText(id);
}

void Pause::OnClickHome() {
    // Home closes the window even with no handler set; restart and continue without one leave it
    // open.
    if (auto h = OnClickHomeHandle) h();
    Close();
}

void Pause::OnClickRefresh() {
    auto h = OnClickRefreshHandle;
    if (!h) return;
    h();
    Close();
}

void Pause::OnClickContinue() {
    auto h = OnClickContinueHandle;
    if (!h) return;
    h();
    Close();
}

void Pause::Close() {
    if (auto* dm = DialogManager::GetInstance()) dm->Close(node());
}

}  // namespace td
