/*
 * Opens the sign-in calendar at once, or leaves a small waiting node under the dialog manager that
 * does it later. Both ways pass the same checks, and the shared calendar_ handle tells them
 * whether the calendar is already up. The waiting node removes itself after opening the calendar,
 * or when nothing is left to show.
 */
#include "ui/SignInWindow.h"

#include <algorithm>

#include "GameManager/LoginData.h"
#include "engine/app/Application.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/AdvertWindow.h"
#include "ui/DialogManager.h"

namespace td {
namespace {

bool dayReady() {
    const auto days = LoginData::GetInstance().GetSignInData();
    return std::find(days.begin(), days.end(), 1) != days.end();
}

// The start screen, or the main screen's own splash over it, is still up.
bool startScreenShowing() {
    engine::Application* app = engine::Application::current();
    return app && (app->scene().findActive("Splash") || app->scene().findActive("m_splash"));
}

}  // namespace

void SignInWindow::Request() {
    DialogManager* dm = DialogManager::GetInstance();
    if (!dm || !dayReady() || !engine::Prefabs::has(kCalendarPrefab) || IsOpen()) return;
    if (MayOpen()) {
        Open();
        return;
    }
    // The child's name serves as the marker that a request is already waiting, so repeated
    // requests add one node.
    if (!dm->node().find(kWaiting)) dm->node().addChild(kWaiting).add<SignInWindow>();
}

void SignInWindow::update(float) {
    // A day claimed meanwhile on the calendar page leaves nothing to show.
    if (!dayReady() || IsOpen()) {
        node().destroy();
        return;
    }
    if (!MayOpen()) return;
    Open();
    node().destroy();
}

bool SignInWindow::MayOpen() {
    const DialogManager* dm = DialogManager::GetInstance();
    if (!dm || startScreenShowing() || AdvertWindow::Showing()) return false;
    return !dm->IsShow() || !dm->isIgnoreBack();
}

bool SignInWindow::IsOpen() { return calendar_.valid(); }

void SignInWindow::Open() {
    // Relies on MayOpen having just returned true, which rules out a null manager here.
    DialogManager* dm = DialogManager::GetInstance();
    if (engine::Node* calendar = dm->Create(kCalendarPrefab)) {
        dm->show(*calendar, true);
        calendar_ = calendar->handle();
    }
}

}  // namespace td
