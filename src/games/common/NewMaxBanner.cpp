#include "games/common/NewMaxBanner.h"

#include "GameManager/AudioManager.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "platform/AdsManager.h"

namespace td {

void NewMaxBanner::Play(engine::Node& screen, const char* prefab, float hold,
                        const std::function<void(engine::Node& banner)>& showNumber) {
    namespace tween = engine::tween;
    AudioManager::Play("sound_eff_newNum");
    engine::Node* banner = engine::Prefabs::instantiate(prefab, screen);
    if (!banner) return;
    if (showNumber) showNumber(*banner);
    banner->setScale(engine::Vec2{1, 0});
    engine::NodeHandle h = banner->handle();
    auto s = tween::sequence();
    s.append(tween::scaleTo(*banner, engine::Vec2{1, 1}, 0.1f));
    s.appendInterval(hold);
    s.appendCallback([h] {
        if (engine::Node* b = h.get()) b->destroy();
        if (AdsManager::instance) AdsManager::instance->ShowInsertVideo();
    });
    s.setTarget(*banner);
}

}  // namespace td
