// The main screen's animations: flying gems, the tip animations, the buttons
// sliding out and back, and its splash.
#include <cmath>

#include "GameManager/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "platform/AdsManager.h"
#include "shell/MainScene.h"
#include "ui/GemFlight.h"
#include "ui/TipAnimations.h"

namespace td {

namespace tween = engine::tween;
using engine::Node;
using engine::NodeHandle;
using engine::Vec2;

namespace {

constexpr int kGems = 10;
constexpr float kGemInterval = 0.01f;
constexpr float kGemFlight = 0.8f;
constexpr float kButtonSpeed = 1000;  // design units per second
constexpr float kSplashHold = 2.5f;
constexpr float kSplashFade = 0.5f;

// The upper bound is left out: randomInt(-80, 80) asks the service for -80 to 79. With no random
// service it returns lo, so all gems of a burst then start from the same point.
int randomInt(int lo, int hiExclusive) {
    engine::Random* r = engine::services().random;
    return r ? r->range(lo, hiExclusive - 1) : lo;
}

void muteMusic(bool mute) {
    if (AudioManager* audio = AudioManager::GetInstance())
        if (audio->audio_bg) audio->audio_bg->setMute(mute);
}

}  // namespace

// Gems start in a small field around the middle of panel_maxTop and fly to the purse's world
// position, read once here, so a purse that moves during the flight isn't followed. A missing
// layer or target skips the flight but still runs callback at once, so whatever the caller hangs
// on it isn't lost.
void MainScene::PlayGEMAni(std::function<void()> callback) {
    Node* layer = panel_maxTop.get();
    Node* target = GemFlight::Target();  // the purse in view: this bar's, a page's or a game's
    if (!target) target = icon_gem.get();
    if (!layer || !target) {
        if (callback) callback();
        return;
    }
    const Vec2 to = target->worldPosition();
    const NodeHandle parent = layer->handle();
    auto s = tween::sequence();
    for (int i = 0; i < kGems; ++i) {
        const Vec2 from{static_cast<float>(randomInt(-80, 80)), static_cast<float>(randomInt(0, 80))};
        // The lambda runs later, when the layer may be gone, so it keeps a handle and looks the
        // node up again; each gem's completion does the same before destroying it.
        s.insertCallback(i * kGemInterval, [parent, from, to] {
            Node* p = parent.get();
            Node* gem = p ? engine::Prefabs::instantiate(kGemPrefab, *p) : nullptr;
            if (!gem) return;
            gem->setPosition(from);
            gem->setScale(0.8f);
            const NodeHandle h = gem->handle();
            tween::worldMoveTo(*gem, to, kGemFlight).ease(engine::Ease::InBack).onComplete([h] {
                if (Node* n = h.get()) n->destroy();
            });
        });
    }
    // The last gem leaves at 9 * 0.01 = 0.09 s and needs 0.8 s to land. This interval keeps the
    // sequence open that long, so callback runs at about 0.89 s rather than at the last launch.
    s.appendInterval(kGemFlight);
    s.onComplete(std::move(callback));
    s.setTarget(*layer);
}

void MainScene::PlayGENTipAni() {
    Node* gem = icon_gem.get();
    if (!gem) return;
    // The pulse loops without end, so an earlier one has to be killed before a new one starts on
    // the same icon.
    tween::kill(*gem);
    auto s = tween::sequence();
    s.append(tween::scaleTo(*gem, 1.1f, 1).ease(engine::Ease::Linear));
    s.append(tween::scaleTo(*gem, 1.0f, 1).ease(engine::Ease::Linear));
    s.setLoops(-1);
    s.setTarget(*gem);
}

void MainScene::PlayAdsTipAni() {
    StopAdsTipsAni();
    if (Node* icon = icon_ads.get()) TipAnimations::PlayVideoTip(*icon, *icon);
}

void MainScene::StopAdsTipsAni() {
    if (Node* icon = icon_ads.get()) TipAnimations::StopVideoTip(*icon, *icon);
}

void MainScene::EachMover(const std::function<void(Node&, Vec2, Vec2)>& fn) {
    for (const Mover& m : Movers()) {
        Node* n = (this->*m.field).get();
        auto home = m_nodesPositions.find(m.name);
        // An element with no node or no stored home position is skipped, so until m_nodesPositions
        // is filled the slides do nothing.
        if (!n || home == m_nodesPositions.end()) continue;
        tween::kill(*n);
        fn(*n, home->second, m.hidden);
    }
}

// A zero-length move: the buttons jump away at the next frame.
void MainScene::DoPageOutAni() {
    EachMover([](Node& n, Vec2 home, Vec2 hidden) { tween::anchorMoveTo(n, home + hidden, 0); });
}

// Sets the hidden places directly instead of through a tween, so they hold as soon as the call
// returns.
void MainScene::HideOther() {
    EachMover([](Node& n, Vec2 home, Vec2 hidden) { n.setAnchoredPosition(home + hidden); });
}

// Back home at a steady speed along each element's own axis.
void MainScene::DoPageInAni() {
    EachMover([](Node& n, Vec2 home, Vec2 hidden) {
        const Vec2 now = n.anchoredPosition();
        // Measured from where the element stands now: 500 units away takes 0.5 s, and a slide cut
        // short halfway takes less. A non-zero hidden.x marks a sideways mover; otherwise the
        // vertical distance counts.
        const float distance = hidden.x != 0 ? std::fabs(home.x - now.x) : std::fabs(home.y - now.y);
        tween::anchorMoveTo(n, home, distance / kButtonSpeed);
    });
}

// Once the splash has gone, a level-up the process died with is offered again.
void MainScene::RunSplash() {
    Node* splash = m_splash.get();
    if (!splash) {
        OfferLevelRewards();
        return;
    }
    muteMusic(true);
    splash->setActive(true);
    auto* group = splash->get<engine::AlphaGroup>();
    // The fade leaves the group at 0, so a further run has to start from full alpha again.
    if (group) group->setAlpha(1);
    const NodeHandle h = splash->handle();
    // The splash holds 2.5 s and fades for 0.5 s, so music, banner and waiting rewards come after
    // 3 s. The music is unmuted before the handle checks because it depends on neither the splash
    // node nor this screen.
    tween::groupFadeTo(*splash, 0, kSplashFade).delay(kSplashHold).onComplete([h, self = nodeHandle()] {
        muteMusic(false);
        if (Node* n = h.get()) n->setActive(false);
        if (AdsManager::instance) AdsManager::instance->ShowBanner();
        if (auto* main = self.get<MainScene>()) main->OfferLevelRewards();
    });
}

}  // namespace td
