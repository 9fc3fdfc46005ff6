/*
 * Checks easing functions and key-frame curves as plain arithmetic, with no scene or frames. An
 * ease turns a fraction of the way into progress, and EasedValue applies that progress between two
 * values. A Curve is evaluated at a time of its own, and the custom curve test joins the two by
 * spreading the fraction over the curve's keys.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"

using namespace engine;

namespace {

TEST(Eases, EveryEaseButTheFlashesRunsFromZeroToOne) {
    // Relies on the enumerators from Linear to InOutBounce being consecutive. An ease added
    // between them is tested without further work; one added outside that range is not.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(Eases::Evaluate(static_cast<Ease>(e), 0), 0, 1e-6f);
        EXPECT_NEAR(Eases::Evaluate(static_cast<Ease>(e), 1), 1, 1e-6f);
    }
}

TEST(Eases, KeyPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Expected values come from the formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375. InBack at 0.5 is about -0.088, as it dips
    // below the start first; OutBack mirrors it at about 1.088.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 1 - 0.03125f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::OutExpo, 0.5f, 1 - 1.0f / 32},
        {Ease::InCirc, 0.5f, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::OutBack, 0.5f, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
        {Ease::InBounce, 0.5f, 1 - (7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f)},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Eases, ShapesOvershootAndExtrapolate) {
    // Back overshoots past the end, elastic swings about it; a larger overshoot goes further.
    float peak = 0;
    for (float t = 0; t <= 1; t += 0.01f)
        peak = std::max(peak, Eases::Evaluate(Ease::OutBack, t));
    EXPECT_GT(peak, 1.05f);
    // The braces set the overshoot, so only the shape differs between the two calls.
    EXPECT_LT(Eases::Evaluate(Ease::OutBack, 0.6f, {1.0f}), Eases::Evaluate(Ease::OutBack, 0.6f, {3.0f}));
    EXPECT_GT(Eases::Evaluate(Ease::OutElastic, 0.1f), 1);
    // Unclamped: a linear value beyond the end runs on.
    EXPECT_FLOAT_EQ(Eases::EasedValue(10, 20, 1.5f, Ease::Linear), 25);
    // The quadratic ease gives 0.25 at half way, so the value is 1 + (3 - 1) * 0.25 = 1.5.
    EXPECT_FLOAT_EQ(Eases::EasedValue(1, 3, 0.5f, Ease::InQuad), 1.5f);
}

TEST(Eases, FlashGoesToTheEndAndBackTheGivenNumberOfTimes) {
    const EaseShape five{5, 0};
    int peaks = 0;
    float previous = 0;
    bool rising = true;
    for (int i = 1; i <= 1000; ++i) {
        const float v = Eases::Evaluate(Ease::Flash, static_cast<float>(i) / 1000, five);
        // A peak is noticed one sample late, at the first fall after a rise, so its height is in
        // `previous`.
        if (rising && v < previous) {
            ++peaks;
            EXPECT_NEAR(previous, 1, 1e-3f) << "each flash reaches the end value";
        }
        // Equal neighbours count as rising, so a flat top is counted once, when it finally falls.
        rising = v >= previous;
        previous = v;
    }
    EXPECT_EQ(peaks, 5);
    EXPECT_NEAR(Eases::Evaluate(Ease::Flash, 1, five), 0, 1e-5f) << "and it ends where it began";
    // A positive fade weakens the later flashes.
    EXPECT_NEAR(Eases::Evaluate(Ease::Flash, 0.9f, {5, 0.5f}), 1 - 0.5f * 0.9f, 1e-4f);
}

TEST(Eases, CustomCurveSpansItsOwnTime) {
    const Curve curve({{2, 0, 0, 0}, {4, 10, 0, 0}}, CurveInterpolation::Linear);
    // A quarter of the way from time 2 to time 4 is 2.5. There the line from 0 to 10 has covered a
    // quarter of its rise, which is 2.5 as well.
    EXPECT_FLOAT_EQ(Eases::Evaluate(curve, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Eases::Evaluate(curve, 1), 10);
}

TEST(Curve, InterpolatesByItsModeAndHoldsBeyondItsEnds) {
    // A key holds its time, value, incoming tangent and outgoing tangent.
    Curve c({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f) << "flat tangents: a smooth step";
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(5), 0);
    c.interpolation = CurveInterpolation::Linear;
    EXPECT_FLOAT_EQ(c.Evaluate(1.25f), 0.75f);
    c.interpolation = CurveInterpolation::Constant;
    // The value of the key at 1 holds until the key at 2 is reached.
    EXPECT_FLOAT_EQ(c.Evaluate(1.9f), 1);
    const Curve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 3, 0, 0}}, CurveInterpolation::Smooth);
    // The middle key gets the slope (3 - 0) / (2 - 0) = 1.5 and the first key 0, so half way the
    // curve is 0.5 - 1.5 / 8 = 0.3125.
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.3125f) << "the middle key takes the slope of its neighbours";

    const Curve line = Curve::Line(0, 2, 4, 10);
    // The slope is (10 - 2) / 4 = 2, so one unit after the start the value is 2 + 2 = 4.
    EXPECT_FLOAT_EQ(line.Evaluate(1), 4) << "a line's tangents follow its slope";
    const Curve held({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
    EXPECT_FLOAT_EQ(held.Evaluate(0.99f), 1) << "an infinite tangent holds the value";
    EXPECT_FALSE(Curve({{1, 0, 0, 0}, {0, 1, 0, 0}}).IsOrdered());
}

}  // namespace
