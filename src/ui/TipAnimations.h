#pragma once
// The looping wobble that draws the eye to a free-diamonds video button: grow
// and shrink, then a short shake. The animation is registered under `target`
// (the button or the icon itself), so stopping target's animations stops it.
namespace engine {
class Node;
}

namespace td {

struct TipAnimations {
    static void PlayVideoTip(engine::Node& icon, engine::Node& target);
    // Stops target's animations and puts the icon back to rotation 0, scale 1.
    static void StopVideoTip(engine::Node& icon, engine::Node& target);
};

}  // namespace td
