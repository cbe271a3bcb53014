/*
 * Builds and plays the strip that announces a new highest number. Build makes the resource; Play
 * creates an instance, has the caller fill in the number, then runs one sequence that opens, holds
 * and destroys it.
 */
#include "games/common/NewMaxBanner.h"

#include "GameManager/AudioManager.h"
#include "engine/res/Prefabs.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "platform/AdsManager.h"
#include "ui/Celebrations.h"
#include "ui/Look.h"
#include "ui/Theme.h"

namespace td {

void NewMaxBanner::Play(engine::Node& screen, const char* prefab, float hold,
                        const std::function<void(engine::Node& banner)>& showNumber) {
    namespace tween = engine::tween;
    AudioManager::Play("sound_eff_newNum");
    engine::Node* banner = engine::Prefabs::instantiate(prefab, screen);
    if (!banner) return;
    Celebrations::Hold(*banner);  // a level-up dialog waits for it
    if (showNumber) showNumber(*banner);
    // Full width but no height, so the first tween unfolds it vertically; with a hold of 1 s the
    // banner is gone after 1.1 s.
    banner->setScale(engine::Vec2{1, 0});
    engine::NodeHandle h = banner->handle();
    auto s = tween::sequence();
    s.append(tween::scaleTo(*banner, engine::Vec2{1, 1}, 0.1f));
    s.appendInterval(hold);
    // The callback keeps a handle, not a pointer, and checks it, as the banner may have been
    // destroyed by then.
    s.appendCallback([h] {
        if (engine::Node* b = h.get()) b->destroy();
        if (AdsManager::instance) AdsManager::instance->ShowInsertVideo();
    });
    s.setTarget(*banner);
}

engine::Node& NewMaxBanner::Build(engine::Node& parent, const char* name, const char* tilePrefab) {
    engine::Node& root = parent.addChild(name);
    root.setPosition({0, 60});
    root.setSize({720, 240});
    // Dark in every skin, under the gold title.
    engine::Node& strip = Look::Box(root, "bg", {0, 0}, {720, 240}, engine::Color::black().withAlpha(0.8f));
    Look::NoTouch(strip);
    Look::KeyLabel(root, "txt_title", {0, 80}, {640, 60}, "TXT_NO_70016", Style::get().type.heading, SkinRole::gold, true);
    // If the tile cannot be created, the strip is still returned with its title alone.
    if (engine::Node* tile = engine::Prefabs::instantiate(tilePrefab, root)) {
        tile->setPosition({0, -30});
        tile->setScale(1.1f);
        Look::NoTouchTree(*tile);
    }
    return root;
}

}  // namespace td
