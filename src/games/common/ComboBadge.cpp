/*
 * Pops up a badge node with a merge count through one tween sequence bound to that node.
 */
#include "games/common/ComboBadge.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "engine/tween/Tween.h"

namespace td {

void ComboBadge::Play(engine::Node* badge, int count) {
    if (count < 2 || !badge) return;
    if (engine::Node* txt = badge->find("txt"))
        if (auto* t = txt->get<engine::Text>()) t->setText(std::to_string(count));
    namespace tween = engine::tween;
    // A badge may still be playing its last pop-up, whose final callback would hide it in the
    // middle of this one.
    tween::kill(*badge);
    badge->setActive(true);
    badge->setScale(0.5f);
    engine::NodeHandle h = badge->handle();
    auto s = tween::sequence();
    s.append(tween::scaleTo(*badge, 1.0f, 0.2f).ease(engine::Ease::OutBack));
    s.appendInterval(0.5f);
    s.appendCallback([h] {
        if (engine::Node* b = h.get()) b->setActive(false);
    });
    s.setTarget(*badge);
}

}  // namespace td
