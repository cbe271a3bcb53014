#pragma once
// Easing curves: pure functions of t in [0, 1] with ease(e, 0) = 0 and
// ease(e, 1) = 1. Back and elastic curves overshoot in between.
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

// The curve used when a tween names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float ease(Ease e, float t);

}  // namespace engine
