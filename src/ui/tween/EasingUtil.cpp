/*
 * Computes easing curves, Bezier points, and spring and punch factors. The curves take the time t,
 * the start b, the change c and the duration d, and lead from about b to b + c as t goes from 0 to
 * d. Nothing here clamps t, and d must not be 0. The OutIn curves are put together from their Out
 * and In halves, while Punch departs from the pattern and returns a factor around 1.
 */
#include "ui/tween/EasingUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>

#include "engine/animation/Ease.h"
#include "foundation/math/SinLookup.h"

namespace Tavik::EasingUtil {

namespace {

constexpr float kPi = 3.14159274f;
constexpr float kTwoPi = 6.28318548f;

// The sine curves and the punch use the cheap table sine; the elastic curves need the exact one.
float CurveSin(float radians) {
    return SinLookup::SinWithRadian(radians);
}
float CurveCos(float radians) {
    return SinLookup::CosWithRadian(radians);
}

// The polynomial and bounce curves are the tweens' own eases, scaled to the change: the same
// numbers to the bit, as halving the change or the eased fraction rounds alike.
float Scaled(engine::Ease ease, float t, float b, float c, float d) {
    return c * engine::Eases::Evaluate(ease, t / d) + b;
}

// Eases out to the midpoint at half time, then in from there.
template <class Out, class In>
float OutIn(Out out, In in, float t, float b, float c, float d) {
    // Each half covers half the change in half the time, so t is doubled and d stays whole. With b
    // 0, c 10 and d 2, t 0.5 calls out(1, 0, 5, 2) and t 1.5 calls in(1, 5, 5, 2).
    if (t < d / 2)
        return out(2 * t, b, c / 2, d);
    return in(2 * t - d, b + c / 2, c / 2, d);
}

float ElasticWave(float v, float d, float period) {
    // The quarter period shifts the sine so that v = 0 gives -1, which puts ElasticOut exactly on
    // its start and ElasticIn on its end. The callers' periods are multiples of d, so the shape
    // depends only on the fraction v.
    const float s = period / 4;
    return std::sin((v * d - s) * kTwoPi / period);
}

}  // namespace

float Linear(float t, float b, float c, float d) {
    return c * (t / d) + b;
}

float SineIn(float t, float b, float c, float d) {
    // The cosine falls from 1 to 0, taking the value from b to b + c.
    return -c * CurveCos(t / d * PI_HALF) + c + b;
}
float SineOut(float t, float b, float c, float d) {
    return c * CurveSin(t / d * PI_HALF) + b;
}
float SineInOut(float t, float b, float c, float d) {
    // Here the cosine runs from 1 to -1 and passes 0 at half time, where the value is b + c / 2.
    return -c / 2 * (CurveCos(kPi * (t / d)) - 1) + b;
}
float SineOutIn(float t, float b, float c, float d) {
    return OutIn(SineOut, SineIn, t, b, c, d);
}

float QuadIn(float t, float b, float c, float d) {
    return Scaled(engine::Ease::InQuad, t, b, c, d);
}
float QuadOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::OutQuad, t, b, c, d);
}
float QuadInOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::InOutQuad, t, b, c, d);
}
float QuadOutIn(float t, float b, float c, float d) {
    return OutIn(QuadOut, QuadIn, t, b, c, d);
}

float CubicIn(float t, float b, float c, float d) {
    return Scaled(engine::Ease::InCubic, t, b, c, d);
}
float CubicOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::OutCubic, t, b, c, d);
}
float CubicInOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::InOutCubic, t, b, c, d);
}
float CubicOutIn(float t, float b, float c, float d) {
    return OutIn(CubicOut, CubicIn, t, b, c, d);
}

float QuartIn(float t, float b, float c, float d) {
    return Scaled(engine::Ease::InQuart, t, b, c, d);
}
float QuartOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::OutQuart, t, b, c, d);
}
float QuartInOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::InOutQuart, t, b, c, d);
}
float QuartOutIn(float t, float b, float c, float d) {
    return OutIn(QuartOut, QuartIn, t, b, c, d);
}

float QuintIn(float t, float b, float c, float d) {
    return Scaled(engine::Ease::InQuint, t, b, c, d);
}
float QuintOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::OutQuint, t, b, c, d);
}
float QuintInOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::InOutQuint, t, b, c, d);
}
float QuintOutIn(float t, float b, float c, float d) {
    return OutIn(QuintOut, QuintIn, t, b, c, d);
}

float ExpoIn(float t, float b, float c, float d) {
    // Starts c / 1024 off b, since 2 to the power -10 is not 0, and ends on b + c.
    return c * std::exp2(10 * (t / d - 1)) + b;
}
float ExpoOut(float t, float b, float c, float d) {
    // The reverse of ExpoIn: exact at the start, c / 1024 short of b + c at t = d.
    return c * (1 - std::exp2(-10 * (t / d))) + b;
}
float ExpoInOut(float t, float b, float c, float d) {
    const float u = 2 * (t / d);
    // Both branches give b + c / 2 at u = 1, so the curve has no jump there.
    if (u < 1)
        return c / 2 * std::exp2(10 * (u - 1)) + b;
    return c / 2 * (2 - std::exp2(-10 * (u - 1))) + b;
}
float ExpoOutIn(float t, float b, float c, float d) {
    return OutIn(ExpoOut, ExpoIn, t, b, c, d);
}

float CircIn(float t, float b, float c, float d) {
    const float x = t / d;
    // A t beyond d makes the root's argument negative and the result NaN.
    return -c * (std::sqrt(1 - x * x) - 1) + b;
}
float CircOut(float t, float b, float c, float d) {
    const float x = t / d - 1;
    return c * std::sqrt(1 - x * x) + b;
}
float CircInOut(float t, float b, float c, float d) {
    const float u = 2 * (t / d);
    if (u < 1)
        return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
    // Moves the second half to the range -1 to 0, so that the root reaches 1 at the end.
    const float w = u - 2;
    return c / 2 * (std::sqrt(1 - w * w) + 1) + b;
}
float CircOutIn(float t, float b, float c, float d) {
    return OutIn(CircOut, CircIn, t, b, c, d);
}

float BackOut(float t, float b, float c, float d) {
    const float w = t / d - 1;
    // Overshoots to about b + 1.1 * c near t = 0.58 * d before settling.
    return c * (w * w * (2.70158f * w + 1.70158f) + 1) + b;
}
float BackIn(float t, float b, float c, float d) {
    const float x = t / d;
    // The two constants differ by 1, so x = 1 gives exactly the change; altering one means
    // altering both.
    return c * x * x * (2.70158f * x - 1.70158f) + b;
}
float BackInOut(float t, float b, float c, float d) {
    const float u = 2 * (t / d);
    if (u < 1)
        return c / 2 * (u * u * (3.5949094f * u - 2.5949094f)) + b;
    const float w = u - 2;
    return c / 2 * (w * w * (3.5949094f * w + 2.5949094f) + 2) + b;
}
float BackOutIn(float t, float b, float c, float d) {
    return OutIn(BackOut, BackIn, t, b, c, d);
}

float BounceOut(float t, float b, float c, float d) {
    return Scaled(engine::Ease::OutBounce, t, b, c, d);
}
float BounceIn(float t, float b, float c, float d) {
    // BounceOut played backwards and turned upside down. It runs from 0 so that b is added only
    // once.
    return c - BounceOut(d - t, 0, c, d) + b;
}
float BounceInOut(float t, float b, float c, float d) {
    // The halves run over the whole change from 0 and are then halved; the second one starts from
    // c / 2.
    if (t < d / 2)
        return BounceIn(2 * t, 0, c, d) * 0.5f + b;
    return BounceOut(2 * t - d, 0, c, d) * 0.5f + c / 2 + b;
}
float BounceOutIn(float t, float b, float c, float d) {
    return OutIn(BounceOut, BounceIn, t, b, c, d);
}

float ElasticOut(float t, float b, float c, float d) {
    const float x = t / d;
    // Lands exactly on the end, which the decaying wave would miss by about c / 2048.
    if (x == 1)
        return b + c;
    return c * std::exp2(-10 * x) * ElasticWave(x, d, 0.3f * d) + c + b;
}
float ElasticIn(float t, float b, float c, float d) {
    const float x = t / d;
    if (x == 1)
        return b + c;
    const float v = x - 1;
    return -c * std::exp2(10 * v) * ElasticWave(v, d, 0.3f * d) + b;
}
float ElasticInOut(float t, float b, float c, float d) {
    const float u = 2 * (t / d);
    if (u == 2)
        return b + c;
    const float period = 0.45f * d;
    const float v = u - 1;
    // v runs from -1 to 1: the swing grows up to the middle and dies away after it, and both
    // branches meet at b + c / 2.
    if (u < 1)
        return -0.5f * c * std::exp2(10 * v) * ElasticWave(v, d, period) + b;
    return 0.5f * c * std::exp2(-10 * v) * ElasticWave(v, d, period) + c + b;
}
float ElasticOutIn(float t, float b, float c, float d) {
    return OutIn(ElasticOut, ElasticIn, t, b, c, d);
}

glm::vec3 Bezier2(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& c1, float t) {
    const float r = 1 - t;
    // The end point p2 comes before the control point c1 in the parameters. The weights add up to
    // 1: t = 0.5 takes a quarter of p1, half of c1 and a quarter of p2.
    return r * r * p1 + 2 * t * r * c1 + t * t * p2;
}

glm::vec3 Bezier3(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& c1, const glm::vec3& c2, float t) {
    // Nested form: one multiplication by t per degree, and the exact end points.
    const glm::vec3 a = -p1 + 3.0f * (c1 - c2) + p2;
    const glm::vec3 bq = 3.0f * (p1 + c2) - 6.0f * c1;
    const glm::vec3 cl = 3.0f * (c1 - p1);
    // At t = 1 the coefficients and p1 add up to p2, as the control points cancel out.
    return ((a * t + bq) * t + cl) * t + p1;
}

float SpringLerp(float strength, float deltaTime) {
    // Whole milliseconds: 0.0166 seconds makes 17 steps, and a frame of half a millisecond or less
    // makes none. The negated test below also catches a time that is not a number.
    const float steps = std::nearbyint(deltaTime * 1000);  // halves to even
    if (!(steps > 0))
        return 0;
    // The share of the remaining way covered per millisecond: strength 10 gives 0.01, and 1000 or
    // more arrives in a single step.
    const float k = std::clamp(strength * 0.001f, 0.0f, 1.0f);
    if (!(k > 0))  // no pull, or a strength that is not a number
        return 0;
    // One step per simulated millisecond. Once r stops changing the remaining steps cannot change
    // it, so a very long frame ends early with the same result.
    const auto n = static_cast<int64_t>(std::min(steps, 1e15f));
    // r is the part of the way covered so far. With k 0.01 it goes 0, 0.01, 0.0199 and so on,
    // approaching 1 without passing it.
    float r = 0;
    for (int64_t i = 0; i < n; ++i) {
        const float next = r + (1 - r) * k;
        if (next == r)
            break;
        r = next;
    }
    return r;
}

float SpringLerp(float from, float to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerp(strength, deltaTime);
}

glm::vec3 SpringLerp(const glm::vec3& from, const glm::vec3& to, float strength, float deltaTime) {
    return glm::mix(from, to, SpringLerp(strength, deltaTime));
}

glm::quat SpringLerp(const glm::quat& from, const glm::quat& to, float strength, float deltaTime) {
    // glm::slerp turns along the shorter arc, whichever sign the quaternions have.
    return glm::slerp(from, to, SpringLerp(strength, deltaTime));
}

float Punch(float t, float /*b*/, float c, float d) {
    const float x = t / d;
    // Exactly 1 at both ends, so a value multiplied by the factor begins and finishes unchanged.
    if (x == 0 || x == 1)
        return 1;
    // A sine with a period of 0.3 of the duration that fades out. With c 0.5, the factor is about
    // 1.3 at x = 0.075, the first crest of the sine.
    return 1 + c * std::exp2(-10 * x) * CurveSin(kTwoPi * x / 0.3f);
}

}  // namespace Tavik::EasingUtil
