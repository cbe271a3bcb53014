/*
 * Runs the simulated advert from opening to its single answer. ShowWinAds creates the window and
 * hands it two callbacks; the countdown, the close button and destruction then compete to answer.
 * Whichever comes first goes through take, which sets answered_ and leaves nothing for the others
 * to run.
 */
#include "platform/ADSimulator.h"

#include <string>

#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "ui/DialogManager.h"
#include "ui/Utils.h"

namespace td {

// Utils' openers of the simulator windows, beside the windows.

void Utils::ShowWinAds(std::function<void()> onFinish, std::function<void()> onCancel) {
    DialogManager* dm = DialogManager::GetInstance();
    engine::Node* obj = dm ? dm->Create(ADSimulator::kPrefab) : nullptr;
    if (!obj) {
        // No dialog stack to show it on: the simulated advert is abandoned.
        if (onCancel) onCancel();
        return;
    }
    // The callbacks are in place before the window is shown, so they are ready for any way it can
    // end.
    if (auto* sim = obj->get<ADSimulator>()) sim->SetCallbacks(std::move(onFinish), std::move(onCancel));
    dm->show(*obj, false);
}

void Utils::ShowInterstitialNotice() {
    DialogManager* dm = DialogManager::GetInstance();
    engine::Node* parent = dm ? dm->m_parent.get() : nullptr;
    if (parent) engine::Prefabs::instantiate(ADSimulator::kInterstitialPrefab, *parent);
}

void ADSimulator::SetCallbacks(std::function<void()> onFinish, std::function<void()> onCancel) {
    onFinish_ = std::move(onFinish);
    onCancel_ = std::move(onCancel);
}

void ADSimulator::start() { showCount(); }

void ADSimulator::showCount() {
    if (engine::Node* n = m_timer.get())
        if (auto* t = n->get<engine::Text>()) t->setText(std::to_string(m_count));
}

void ADSimulator::update(float dt) {
    if (answered_ || m_count <= 0) return;
    elapsed_ += dt;
    // A loop, since one long frame can span several seconds: with 5 left, a dt of 2.5 counts down
    // to 3 and carries 0.5 over.
    while (elapsed_ >= 1.0f && m_count > 0) {
        elapsed_ -= 1.0f;
        --m_count;
        showCount();
    }
    if (m_count <= 0) closeAndAnswer(true);
}

void ADSimulator::OnClickClose() { closeAndAnswer(false); }

void ADSimulator::onDestroy() {
    if (auto fn = take(false)) fn();
}

// The window closes first; the answer runs after, once.
void ADSimulator::closeAndAnswer(bool watched) {
    if (answered_) return;
    // Taken before Close, since closing may destroy this window: onDestroy then finds it answered
    // and does not report a watched advert as cancelled. The local copy also lets the callback run
    // without touching members.
    auto fn = take(watched);
    if (auto* dm = DialogManager::GetInstance()) dm->Close(node());
    if (fn) fn();
}

std::function<void()> ADSimulator::take(bool watched) {
    if (answered_) return nullptr;
    answered_ = true;
    auto fn = watched ? std::move(onFinish_) : std::move(onCancel_);
    onFinish_ = nullptr;
    onCancel_ = nullptr;
    return fn;
}

}  // namespace td
