/*
 * Slides the rows up from y -568 to their home places whenever the page is enabled.
 */
#include "meta/Achive.h"

#include "engine/scene/Node.h"

namespace td {

void Achive::start() { ListenToAds(); }

void Achive::onEnable() { EntranceAni(); }

void Achive::EntranceAni() {
    PlayAdsTipAni();
    entrance_.Play(m_items, [](engine::Vec2 home, const engine::Node&) { return engine::Vec2{home.x, -568}; });
}

}  // namespace td
