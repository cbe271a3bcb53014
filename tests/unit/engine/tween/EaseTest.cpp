/*
 * Checks the easing function, which maps a progress t to an eased progress. One test holds every
 * listed curve to the same end points and clamping, one pins single values, and one makes sure the
 * Back curves leave the range 0 to 1 between their ends.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A curve gets the end point checks only if it is listed here.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,     Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart, Ease::InSine,      Ease::OutSine,
    Ease::InOutSine,  Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,      Ease::OutCirc,
    Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,    Ease::InOutBack,  Ease::InBounce,    Ease::OutBounce,
    Ease::InOutBounce, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsOutside) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        // Exact on purpose: the usual exponential formula 2^(10(t-1)) gives about 0.001 at 0, not
        // 0.
        EXPECT_EQ(ease(e, 0), 0);
        EXPECT_EQ(ease(e, 1), 1);
        EXPECT_EQ(ease(e, -1), 0);
        EXPECT_EQ(ease(e, 2), 1);
        EXPECT_NEAR(ease(e, 0.999f), 1, 0.05f);  // continuous at the end
    }
}

struct Point {
    Ease e;
    float t;
    float expected;
};

TEST(EaseTest, KnownValues) {
    // OutQuad at 0.5, for example, is 1 - (1 - 0.5)^2 = 0.75.
    const Point points[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 0.29289f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(static_cast<int>(p.e));
        EXPECT_NEAR(ease(p.e, p.t), p.expected, 1e-4f);
    }
}

TEST(EaseTest, BackCurvesOvershoot) {
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(ease(Ease::InBack, 0.3f), 0.0f);
    EXPECT_LT(ease(Ease::InOutBack, 0.15f), 0.0f);
    EXPECT_GT(ease(Ease::InOutBack, 0.85f), 1.0f);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine
