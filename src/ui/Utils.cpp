/*
 * Opens the standard dialogs through the shared DialogManager and decides what the back key does
 * to them. The dialog openers follow one path: create the object from its prefab, fill in texts
 * and callbacks if the expected component is on it, then show it. Without a DialogManager they do
 * nothing, and those with a result return null. BackListener filters the key event and passes it
 * to AndroidBack, which chooses between the open dialog and the caller's action.
 */
#include "ui/Utils.h"

#include "GameManager/GM.h"
#include "engine/app/Application.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "ui/Confirm.h"
#include "ui/DialogManager.h"
#include "ui/Pause.h"
#include "ui/SignInWindow.h"

namespace td {
namespace {

// Builds a dialog resource and hands it to the dialog stack's container; null
// without a stack.
engine::Node* createDialog(std::string_view path) {
    DialogManager* dm = DialogManager::GetInstance();
    return dm ? dm->Create(path) : nullptr;
}

}  // namespace

std::string Utils::FormatNumber(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 1000 && value > -1000) return std::to_string(value);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever the count of digits left is a multiple of three: for 12345, n
        // is 5 and i = 2 leaves 3, giving 12,345. The i > 0 test keeps 123456 from starting with a
        // comma.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

Confirm* Utils::ShowConfirm(std::function<void()> confirmCallFunc, const std::string& text, bool) {
    engine::Node* obj = createDialog("Prefabs/confirm");
    if (!obj) return nullptr;
    auto* c = obj->get<Confirm>();
    if (c) {
        c->SetType(ConfirmType::OK);
        c->SetText(text, true);
        c->SetCallFunc(std::move(confirmCallFunc), nullptr);
    }
    // Needs no null check: createDialog gives an object only when the DialogManager exists. An
    // object without a Confirm is still shown, so a null result does not prove that nothing
    // opened.
    DialogManager::GetInstance()->show(*obj, false);
    return c;
}

void Utils::ShowConfirmOrCancel(std::function<void()> confirmCallFunc, std::function<void()> cancelConfirm,
                                const std::string& text, bool) {
    engine::Node* obj = createDialog("Prefabs/confirm");
    if (!obj) return;
    if (auto* c = obj->get<Confirm>()) {
        // Unlike ShowConfirm, this sets no type, so the dialog keeps the one it was created with.
        c->SetText(text, true);
        c->SetCallFunc(std::move(confirmCallFunc), std::move(cancelConfirm));
    }
    DialogManager::GetInstance()->show(*obj, false);
}

Pause* Utils::ShowPause(int score, std::function<void()> homeCallFunc, std::function<void()> refreshCallFunc,
                        std::function<void()> continueCallFunc) {
    engine::Node* obj = createDialog("Prefabs/pause");
    if (!obj) return nullptr;
    Pause* p = obj->get<Pause>();
    if (p) {
        p->OnClickHomeHandle = std::move(homeCallFunc);
        p->OnClickRefreshHandle = std::move(refreshCallFunc);
        p->OnClickContinueHandle = std::move(continueCallFunc);
        p->SetScore(score);
    }
    DialogManager::GetInstance()->show(*obj, false);
    return p;
}

void Utils::ShowLoginRewards() {
    if (!GM::GetInstance().IsNewUser()) SignInWindow::Request();
}

void Utils::AndroidBack(const std::function<void()>& action) {
    DialogManager* dm = DialogManager::GetInstance();
    if (!dm || !dm->IsShow()) {
        if (action) action();
        return;
    }
    // A dialog that ignores the key still uses it up: action does not run behind it.
    if (dm->isIgnoreBack()) return;
    dm->Close(nullptr);
}

void Utils::BackListener(const engine::Node& activty, const std::function<void()>& action) {
    engine::Application* app = engine::Application::current();
    if (!app || !activty.activeInHierarchy() || !app->backReleased()) return;
    AndroidBack(action);
}

void Utils::ExitGame() {
    if (engine::Application* app = engine::Application::current()) app->quit();
}

}  // namespace td
