/*
 * Turns a linear progress into an eased one. Only the out curves are written as formulas; the in
 * and in-out forms come from passing an out curve to the two mirroring helpers. ease() settles
 * both ends before it picks a curve, so every curve starts at exactly 0 and lands on exactly 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Sets how far outBack overshoots: with this value it peaks at about 1.10 near t = 0.58.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, with low points at 0.75, 0.9375 and 0.984375 between the bounces.
// For t = 0.5 the second applies: t becomes -0.04545, giving 0.0156 + 0.75 = 0.7656.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float outElastic(float t) {
    // The formula gives about 1.0005 at t = 1, so the ends are pinned.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Builds the in and in-out forms from an out curve.
float inFromOut(float (*out)(float), float t) { return 1 - out(1 - t); }
// The first half is the out curve mirrored, the second the curve itself, each at half size. With
// outQuad, t = 0.25 gives (1 - 0.75) / 2 = 0.125.
float inOutFromOut(float (*out)(float), float t) {
    return t < 0.5f ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
}

float outQuad(float t) { return 1 - (1 - t) * (1 - t); }
float outCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }
float outQuart(float t) { return 1 - std::pow(1 - t, 4.0f); }
float outSine(float t) { return std::sin(t * kPi / 2); }
// The power term is still about 0.001 at t = 1, hence the special case.
float outExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float outCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float outBack(float t) {
    float u = t - 1;
    return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}

}  // namespace

float ease(Ease e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return inFromOut(outQuad, t);
        case Ease::OutQuad: return outQuad(t);
        case Ease::InOutQuad: return inOutFromOut(outQuad, t);
        case Ease::InCubic: return inFromOut(outCubic, t);
        case Ease::OutCubic: return outCubic(t);
        case Ease::InOutCubic: return inOutFromOut(outCubic, t);
        case Ease::InQuart: return inFromOut(outQuart, t);
        case Ease::OutQuart: return outQuart(t);
        case Ease::InOutQuart: return inOutFromOut(outQuart, t);
        case Ease::InSine: return inFromOut(outSine, t);
        case Ease::OutSine: return outSine(t);
        case Ease::InOutSine: return inOutFromOut(outSine, t);
        case Ease::InExpo: return inFromOut(outExpo, t);
        case Ease::OutExpo: return outExpo(t);
        case Ease::InOutExpo: return inOutFromOut(outExpo, t);
        case Ease::InCirc: return inFromOut(outCirc, t);
        case Ease::OutCirc: return outCirc(t);
        case Ease::InOutCirc: return inOutFromOut(outCirc, t);
        case Ease::InBack: return inFromOut(outBack, t);
        case Ease::OutBack: return outBack(t);
        case Ease::InOutBack: return inOutFromOut(outBack, t);
        case Ease::InBounce: return inFromOut(outBounce, t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOutFromOut(outBounce, t);
        case Ease::InElastic: return inFromOut(outElastic, t);
        case Ease::OutElastic: return outElastic(t);
        case Ease::InOutElastic: return inOutFromOut(outElastic, t);
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

}  // namespace engine
