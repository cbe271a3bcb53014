/*
 * Collects ended trials from the event as they arrive and tells them from update, since the event
 * can fire before there is a main screen to show a toast on.
 */
#include "shell/TrialNotice.h"

#include "GameManager/GlobalEventHandle.h"
#include "Utils/Language.h"
#include "engine/scene/Node.h"
#include "meta/Skin.h"
#include "shell/MainScene.h"
#include "ui/ToastManager.h"

namespace td {

// From the start: the day change of the first frame ends trials too.
void TrialNotice::awake() {
    token_ = GlobalEventHandle::DoSkinTrialEnded.add([this](int skin) { ended_.push_back(skin); });
}

void TrialNotice::onDestroy() { GlobalEventHandle::DoSkinTrialEnded.remove(token_); }

void TrialNotice::update(float) {
    if (ended_.empty()) return;
    const MainScene* main = MainScene::GetInstance();
    const engine::Node* curtain = main ? main->m_splash.get() : nullptr;
    // Returning early keeps the queue for a later frame. A main screen without a curtain node
    // counts as open.
    if (!main || (curtain && curtain->activeSelf())) return;
    const Language& lang = Language::GetInstance();
    for (int skin : ended_) ToastManager::Show(Language::Fill(lang.GetText(kTextKey), {lang.GetText(Skin::NameKey(skin))}), false);
    ended_.clear();
}

}  // namespace td
