/*
 * Checks the easing functions by calling them with a time, a start value, a change and a duration,
 * mostly through tables of function pointers. The first tests cover the ends and the midpoint of
 * whole families of curves, and the next ones pin single values, the sine table and times outside
 * the duration. The rest cover Bezier points, the spring factor with the approaches built on it,
 * and the punch scale. Comparisons are exact where a result must hit its target, and carry a
 * tolerance where rounding or the curve's own formula leaves a gap.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "foundation/math/SinLookup.h"
#include "ui/tween/EasingUtil.h"

namespace {

namespace E = Tavik::EasingUtil;
using Curve = float (*)(float, float, float, float);

// One row of the curve table. The tolerances are shares of the change, so they hold for whatever
// range a test picks; ExpoIn's 1/1024 is the 2^-10 that an exponential still has at time 0.
struct Named {
    const char* name;
    Curve curve;
    float startTolerance;  // how far F(0) may lie from b, as a share of c
    float endTolerance;
};

// Every curve that starts at b and ends at b + c; the exponential and elastic ones only nearly.
const Named kCurves[] = {
    {"Linear", E::Linear, 0, 0},
    {"SineIn", E::SineIn, 1e-6f, 1e-6f},
    {"SineOut", E::SineOut, 1e-6f, 1e-6f},
    {"SineInOut", E::SineInOut, 1e-6f, 1e-6f},
    {"SineOutIn", E::SineOutIn, 1e-6f, 1e-6f},
    {"QuadIn", E::QuadIn, 0, 0},
    {"QuadOut", E::QuadOut, 0, 0},
    {"QuadInOut", E::QuadInOut, 0, 0},
    {"QuadOutIn", E::QuadOutIn, 0, 0},
    {"CubicIn", E::CubicIn, 0, 0},
    {"CubicOut", E::CubicOut, 0, 0},
    {"CubicInOut", E::CubicInOut, 0, 0},
    {"CubicOutIn", E::CubicOutIn, 0, 0},
    {"QuartIn", E::QuartIn, 0, 0},
    {"QuartOut", E::QuartOut, 0, 0},
    {"QuartInOut", E::QuartInOut, 0, 0},
    {"QuartOutIn", E::QuartOutIn, 0, 0},
    {"QuintIn", E::QuintIn, 0, 0},
    {"QuintOut", E::QuintOut, 0, 0},
    {"QuintInOut", E::QuintInOut, 0, 0},
    {"QuintOutIn", E::QuintOutIn, 0, 0},
    {"ExpoIn", E::ExpoIn, 1 / 1024.f, 0},
    {"ExpoOut", E::ExpoOut, 0, 1 / 1024.f},
    {"ExpoInOut", E::ExpoInOut, 1 / 2048.f, 1 / 2048.f},
    {"ExpoOutIn", E::ExpoOutIn, 0, 0},
    {"CircIn", E::CircIn, 0, 0},
    {"CircOut", E::CircOut, 0, 0},
    {"CircInOut", E::CircInOut, 0, 0},
    {"CircOutIn", E::CircOutIn, 0, 0},
    {"BackOut", E::BackOut, 1e-6f, 0},
    {"BackIn", E::BackIn, 0, 1e-6f},
    {"BackInOut", E::BackInOut, 0, 1e-6f},
    {"BackOutIn", E::BackOutIn, 1e-6f, 1e-6f},
    {"BounceOut", E::BounceOut, 0, 1e-6f},
    {"BounceIn", E::BounceIn, 1e-6f, 0},
    {"BounceInOut", E::BounceInOut, 1e-6f, 1e-6f},
    {"BounceOutIn", E::BounceOutIn, 1e-6f, 1e-6f},
    {"ElasticOut", E::ElasticOut, 0, 0},
    {"ElasticIn", E::ElasticIn, 1 / 1024.f, 0},
    {"ElasticInOut", E::ElasticInOut, 1 / 2048.f, 0},
    {"ElasticOutIn", E::ElasticOutIn, 0, 0},
};

TEST(EasingUtil, EveryCurveRunsFromStartToEnd) {
    // A negative change and a duration other than 1 catch a curve that assumes rising values or
    // forgets to divide by the duration. Here the run goes from 3 down to -5, and ExpoIn may start
    // up to 8/1024, about 0.0078, away from 3.
    const float b = 3, c = -8, d = 2.5f;
    for (const auto& [name, curve, startTolerance, endTolerance] : kCurves) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(curve(0, b, c, d), b, startTolerance * std::abs(c) + 1e-6f);
        EXPECT_NEAR(curve(d, b, c, d), b + c, endTolerance * std::abs(c) + 1e-5f);
    }
}

TEST(EasingUtil, InOutAndOutInCurvesPassTheMidpointAtHalfTime) {
    // The tolerance of an out-in curve is half that of its In form, because the second half covers
    // only half the change: ExpoIn's 1/1024 becomes 1/2048 for ExpoOutIn.
    const std::pair<Curve, float> cases[] = {
        // An out-in curve restarts from the midpoint with its In form, so it inherits that form's start.
        {E::SineInOut, 1e-6f},   {E::SineOutIn, 1e-6f},   {E::QuadInOut, 0},        {E::QuadOutIn, 0},
        {E::CubicInOut, 0},      {E::CubicOutIn, 0},      {E::QuartInOut, 0},       {E::QuartOutIn, 0},
        {E::QuintInOut, 0},      {E::QuintOutIn, 0},      {E::ExpoInOut, 0},        {E::ExpoOutIn, 1 / 2048.f},
        {E::CircInOut, 0},       {E::CircOutIn, 0},       {E::BackInOut, 1e-6f},    {E::BackOutIn, 1e-6f},
        {E::BounceInOut, 1e-6f}, {E::BounceOutIn, 1e-6f}, {E::ElasticInOut, 1e-6f}, {E::ElasticOutIn, 1 / 2048.f},
    };
    // These rows have no names, so a failure is traced by its zero-based place in the table: 11 is
    // ExpoOutIn.
    int index = 0;
    for (const auto& [curve, tolerance] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_NEAR(curve(0.5f, 0, 1, 1), 0.5f, tolerance + 1e-7f);
    }
}

TEST(EasingUtil, ValuesInsideTheCurve) {
    struct Case {
        const char* name;
        Curve curve;
        float t, b, c, d, expected;
    };
    // The numbers after each curve are time, start, change and duration, then the result.
    // Composite curves can be worked out from their parts: QuadOutIn at 0.25 is half of QuadOut at
    // 0.5, 0.75 / 2 = 0.375, and BounceIn at 0.5 is 1 - 0.765625 = 0.234375. QuadIn at twice its
    // duration gives 4, since time is not clamped.
    const Case cases[] = {
        {"QuadIn", E::QuadIn, 0.5f, 1, 2, 1, 1.5f},
        {"QuadIn extrapolates", E::QuadIn, 2, 0, 1, 1, 4},
        {"QuadOut", E::QuadOut, 0.5f, 0, 1, 1, 0.75f},
        {"QuadOutIn first half", E::QuadOutIn, 0.25f, 0, 1, 1, 0.375f},
        {"QuadOutIn second half", E::QuadOutIn, 0.75f, 0, 1, 1, 0.625f},
        {"CubicInOut", E::CubicInOut, 0.25f, 0, 1, 1, 0.0625f},
        {"CubicInOut second half", E::CubicInOut, 0.75f, 0, 1, 1, 0.9375f},
        {"QuartOut", E::QuartOut, 1, 0, 1, 2, 0.9375f},
        {"QuintIn", E::QuintIn, 0.5f, 0, 1, 1, 1 / 32.f},
        {"SineOut", E::SineOut, 0.5f, 0, 1, 1, 0.70710678f},
        {"SineInOut", E::SineInOut, 0.25f, 0, 1, 1, 0.14644661f},
        {"ExpoIn at 0", E::ExpoIn, 0, 0, 1, 1, 1 / 1024.f},
        {"ExpoOut at the end", E::ExpoOut, 1, 0, 1, 1, 1023 / 1024.f},
        {"ExpoOut", E::ExpoOut, 0.5f, 0, 1, 1, 0.96875f},
        {"CircIn", E::CircIn, 0.6f, 0, 1, 1, 0.2f},
        {"CircOut", E::CircOut, 0.4f, 0, 1, 1, 0.8f},
        {"BackIn dips below the start", E::BackIn, 0.5f, 0, 1, 1, -0.0876975f},
        {"BackOut overshoots the end", E::BackOut, 0.5f, 0, 1, 1, 1.0876975f},
        {"BounceOut second parabola", E::BounceOut, 0.5f, 0, 1, 1, 0.765625f},
        {"BounceIn mirrors BounceOut", E::BounceIn, 0.5f, 0, 1, 1, 0.234375f},
        {"BounceInOut", E::BounceInOut, 0.25f, 0, 1, 1, 0.1171875f},
        {"ElasticOut", E::ElasticOut, 0.5f, 0, 1, 1, 1.015625f},
    };
    for (const auto& [name, curve, t, b, c, d, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(curve(t, b, c, d), expected, 1e-5f);
    }
}

TEST(EasingUtil, SineCurvesReadTheSineTable) {
    // The table cuts sin 30° to 0.499999, where the exact function gives 0.5.
    EXPECT_EQ(E::SineOut(1, 0, 1, 3), Tavik::SinLookup::Sin(30));
    // Two thirds of the duration is 60° of the quarter turn. The comparison is exact because even
    // a small tolerance such as 1e-5 would also accept the exact cosine.
    EXPECT_EQ(E::SineIn(2, 0, 1, 3), 1 - Tavik::SinLookup::Cos(60));
}

TEST(EasingUtil, ExactEndsAndOutOfRangeTimes) {
    // At the full duration the elastic curves must return start plus change, 2 + 5, with no
    // leftover from their decaying swing.
    EXPECT_EQ(E::ElasticOut(0.7f, 2, 5, 0.7f), 7);
    EXPECT_EQ(E::ElasticIn(0.7f, 2, 5, 0.7f), 7);
    EXPECT_EQ(E::ElasticInOut(0.7f, 2, 5, 0.7f), 7);
    // Circular curves take a square root that goes negative outside the duration: at 1.5 it is
    // that of 1 - 2.25. Callers have to keep the time in range themselves.
    EXPECT_TRUE(std::isnan(E::CircIn(1.5f, 0, 1, 1)));
    EXPECT_TRUE(std::isnan(E::CircOut(-0.5f, 0, 1, 1)));
}

TEST(EasingUtil, BezierPoints) {
    const glm::vec3 p1(1, 2, 3), p2(-4, 0.5f, 7), c1(10, -3, 0), c2(0.25f, 8, -2);
    EXPECT_EQ(E::Bezier3(p1, p2, c1, c2, 0), p1);
    EXPECT_EQ(E::Bezier3(p1, p2, c1, c2, 1), p2);
    for (const float t : {0.25f, 0.5f, 0.8f, 1.5f}) {
        const float r = 1 - t;
        // The reference is the Bernstein form written out, with the end points passed first and
        // the control points after them. At t 0.25 the weights of p1, c1, c2 and p2 are 27/64,
        // 27/64, 9/64 and 1/64. The 1.5 in the list checks that the curve carries on past its end.
        const glm::vec3 cubic = r * r * r * p1 + 3 * t * r * r * c1 + 3 * t * t * r * c2 + t * t * t * p2;
        const glm::vec3 got = E::Bezier3(p1, p2, c1, c2, t);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], cubic[i], 1e-4f) << "t " << t;
    }
    EXPECT_EQ(E::Bezier2(glm::vec3(0), glm::vec3(4, 0, 0), glm::vec3(2, 2, 0), 0.5f), glm::vec3(2, 1, 0));
    EXPECT_EQ(E::Bezier2(p1, p2, c1, 1), p2);
}

TEST(EasingUtil, SpringFactorStepsEachMillisecond) {
    // Each millisecond closes a thousandth of the strength as a share of the remaining gap:
    // strength 10 closes 0.01 per step, and 100 steps give 1 - 0.99^100, about 0.634. Times that
    // round to no steps, or are negative, give 0.
    EXPECT_NEAR(E::SpringLerp(10, 0.1f), 1 - std::pow(0.99, 100), 1e-5);
    EXPECT_EQ(E::SpringLerp(10, 0), 0);
    EXPECT_EQ(E::SpringLerp(10, -1), 0);
    EXPECT_EQ(E::SpringLerp(10, 0.0004f), 0);
    // 2.5 steps round to 2 (halves to even): 1 - 0.5² with k = 0.5.
    EXPECT_EQ(E::SpringLerp(500, 0.0025f), 0.75f);
    // The factor is clamped to one step covering everything.
    EXPECT_EQ(E::SpringLerp(5000, 0.001f), 1);
    // A negative strength is held at 0 and a NaN one also gives 0, so neither can push a value
    // away from its target or spoil it.
    EXPECT_EQ(E::SpringLerp(-5, 1), 0);
    EXPECT_EQ(E::SpringLerp(NAN, 3600), 0);
    // A frame of an hour is not capped, and still answers at once.
    EXPECT_NEAR(E::SpringLerp(10, 3600), 1, 1e-5f);
}

TEST(EasingUtil, SpringApproachIsTheSameAtAnyFrameRate) {
    float stepped = 0;
    for (int i = 0; i < 6; ++i)
        stepped = E::SpringLerp(stepped, 10.0f, 8, 0.01f);
    // Six frames of 10 steps equal one frame of 60, both reaching about 3.82. The match relies on
    // frame times that are whole milliseconds, since a fraction of a step is rounded.
    EXPECT_NEAR(stepped, E::SpringLerp(0.0f, 10.0f, 8, 0.06f), 1e-4f);

    const float f = E::SpringLerp(10, 0.1f);
    const glm::vec3 v = E::SpringLerp(glm::vec3(0, 2, 0), glm::vec3(10, 2, -10), 10, 0.1f);
    EXPECT_NEAR(v.x, 10 * f, 1e-5f);
    EXPECT_EQ(v.y, 2);
    EXPECT_NEAR(v.z, -10 * f, 1e-5f);

    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    const glm::quat half = E::SpringLerp(glm::quat(1, 0, 0, 0), quarter, 500, 0.001f);
    EXPECT_NEAR(glm::degrees(glm::angle(half)), 45, 1e-3f);
    // The short way round: the same rotation written negated lands at the same place.
    const glm::quat viaNegated = E::SpringLerp(glm::quat(1, 0, 0, 0), -quarter, 500, 0.001f);
    // The absolute value is needed because a quaternion and its negation are the same rotation,
    // with a dot product of -1.
    EXPECT_NEAR(std::abs(glm::dot(half, viaNegated)), 1, 1e-5f);
}

TEST(EasingUtil, PunchSwingsAroundOneAndRestsAtTheEnds) {
    EXPECT_EQ(E::Punch(0, 9, 0.2f, 2), 1);
    EXPECT_EQ(E::Punch(2, 9, 0.2f, 2), 1);
    EXPECT_NEAR(E::Punch(1, 9, 0.2f, 2), 1 + 0.2 * std::pow(2, -5) * std::sin(M_PI / 0.3), 1e-5);
    // One swing takes 0.3 of the duration. At 0.05 it is a sixth of the way through, above 1; at
    // 0.2 it is two thirds through, below 1.
    EXPECT_GT(E::Punch(0.05f, 0, 0.2f, 1), 1);
    EXPECT_LT(E::Punch(0.2f, 0, 0.2f, 1), 1);
}

}  // namespace
