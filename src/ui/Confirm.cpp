/*
 * Fills in and answers a confirmation window. The opener sets type, texts and callbacks; start
 * then shows the buttons that fit the type, and a click closes the window before its callback
 * runs. Parts whose handle is empty are skipped, so a layout may leave some out.
 */
#include "ui/Confirm.h"

#include "Utils/Language.h"
#include "Utils/LanguageComponent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "platform/AdsManager.h"
#include "ui/DialogManager.h"

namespace td {
namespace {

void showIf(const engine::NodeHandle& h, bool on) {
    if (engine::Node* n = h.get()) n->setActive(on);
}

}  // namespace

// Reads m_type once, so SetType has to come before start to have an effect.
void Confirm::start() {
    // Shown buttons by type, in the order ok, cancel, confirm, video.
    static constexpr bool kLayout[4][4] = {
        {false, false, true, false},  // OK
        {true, true, false, false},   // OkAndCancel
        {false, true, false, true},   // VEDIO
        {true, true, false, false},   // VEDIO2
    };
    auto type = static_cast<int>(m_type);
    // The type is used as a row index below; a value outside the table leaves the buttons as they
    // were built.
    if (type < 0 || type > 3) return;
    const engine::NodeHandle buttons[4] = {m_btn_ok, m_btn_cancel, m_btn_confirm, m_btn_vedio};
    // The handles must keep the column order of the table: type 2, for example, shows cancel and
    // video and hides the other two.
    for (int i = 0; i < 4; ++i) showIf(buttons[i], kLayout[type][i]);
}

// With isID, txt is a text key, given to the LanguageComponent if there is one and otherwise
// looked up once here; without it, txt is shown as it stands.
void Confirm::SetText(const std::string& txt, bool isID) {
    engine::Node* n = m_txt_content.get();
    if (!n) return;
    if (isID) {
        if (auto* lc = n->get<LanguageComponent>()) lc->SetText(txt);
        else if (auto* t = n->get<engine::Text>()) t->setText(Language::GetInstance().GetText(txt));
    } else if (auto* t = n->get<engine::Text>()) {
        if (auto* lc = n->get<LanguageComponent>()) n->removeBehaviour(*lc);  // plain text must not be re-keyed
        t->setText(txt);
    }
    if (auto* t = n->get<engine::Text>()) Language::GetInstance().ApplyFont(*t);
}

void Confirm::SetValue(int value) {
    if (engine::Node* n = m_txt_value.get())
        if (auto* t = n->get<engine::Text>()) t->setText(std::to_string(value));
}

// Does nothing unless the button has a child called "txt" with a LanguageComponent.
void Confirm::SetConfirmCaption(const std::string& key) {
    engine::Node* button = m_btn_confirm.get();
    engine::Node* caption = button ? button->find("txt") : nullptr;
    if (auto* lc = caption ? caption->get<LanguageComponent>() : nullptr) lc->SetText(key);
}

void Confirm::SetCallFunc(std::function<void()> okCallFunc, std::function<void()> cancelCallFunc) {
    m_onClickOkHandle = std::move(okCallFunc);
    m_onClickCancelHandle = std::move(cancelCallFunc);
}

void Confirm::OnClickOk() {
    auto ok = m_onClickOkHandle;  // this window is gone after Close
    if (auto* dm = DialogManager::GetInstance()) dm->Close(node());
    if (!ok) return;
    ok();
    // Comes after the callback, and only when one was set: an OK without a callback just closes
    // the window.
    if (AdsManager::instance) AdsManager::instance->ShowInsertVideo();
}

void Confirm::OnClickCancel() {
    // Copied for the same reason as in OnClickOk: the member may be gone once the window is
    // closed.
    auto cancel = m_onClickCancelHandle;
    if (auto* dm = DialogManager::GetInstance()) dm->Close(node());
    if (cancel) cancel();
}

}  // namespace td
