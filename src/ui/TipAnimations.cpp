/*
 * Builds the looping attention animation for an icon and undoes it again.
 */
#include "ui/TipAnimations.h"

#include <array>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace td {

namespace tween = engine::tween;

void TipAnimations::PlayVideoTip(engine::Node& icon, engine::Node& target) {
    auto s = tween::sequence();
    s.append(tween::scaleTo(icon, 1.2f, 1).ease(engine::Ease::Linear));
    s.append(tween::scaleTo(icon, 1.0f, 1).ease(engine::Ease::Linear));
    // The turns add up to 0 (20 - 20 + 10 - 10 + 0), so no tilt builds up over the loops. The
    // steps last 0.7 s, after 2 s of scaling.
    constexpr std::array<std::pair<float, float>, 5> kShake{{{20, 0.2f}, {-20, 0.2f}, {10, 0.1f}, {-10, 0.1f}, {0, 0.1f}}};
    for (auto [degrees, seconds] : kShake) s.append(tween::rotateBy(icon, degrees, seconds).ease(engine::Ease::Linear));
    s.setLoops(-1);
    s.setTarget(target);
}

void TipAnimations::StopVideoTip(engine::Node& icon, engine::Node& target) {
    tween::kill(target);
    tween::kill(icon);
    // Reset after the kills, since the loop can be stopped halfway through a turn.
    icon.setRotation(0);
    icon.setScale(1);
}

}  // namespace td
