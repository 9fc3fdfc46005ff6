/*
 * Maps a fraction of time to an eased fraction. Evaluate picks the equation and hands the two
 * shape numbers to it as overshoot, amplitude, period, flash count or fade, whichever that family
 * reads. The helpers in the unnamed namespace hold the equations that several eases share, and
 * nothing here keeps state between calls. A custom curve goes through its own overload, and
 * EasedValue applies the result to a pair of end values.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Curve.h"

namespace engine::Eases {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float halfPi = pi / 2;
constexpr float twoPi = pi * 2;

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float PolyIn(float t, int n) {
    return Pow(t, n);
}
float PolyOut(float t, int n) {
    return 1 - Pow(1 - t, n);
}
// Two mirrored halves that meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float PolyInOut(float t, int n) {
    const float u = t * 2;
    if (u < 1)
        return 0.5f * Pow(u, n);
    return 0.5f * (2 - Pow(2 - u, n));
}

// Four parabolas that meet at 1. The dips between them reach 0.75, 0.9375 and 0.984375, each a
// quarter as deep as the one before.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    if (t < 1 / 2.75f)
        return k * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
// The out form mirrored in both time and value.
float BounceIn(float t) {
    return 1 - BounceOut(1 - t);
}

// Elastic eases with an amplitude of at least 1; the phase shift keeps the ends exact.
float ElasticPhase(float amplitude, float period) {
    // The amplitude must be at least 1, or asin gives NaN; Evaluate sees to that. Amplitude 1
    // shifts by a quarter period, so period 0.3 gives 0.075.
    return period / twoPi * std::asin(1 / amplitude);
}
float ElasticIn(float t, float amplitude, float period) {
    // At t = 0 the equation would leave a rest of up to amplitude / 1024 instead of 0, so the ends
    // are returned directly.
    if (t == 0 || t == 1)
        return t;
    const float s = ElasticPhase(amplitude, period);
    const float v = t - 1;
    return -(amplitude * std::exp2(10 * v) * std::sin((v - s) * twoPi / period));
}
float ElasticOut(float t, float amplitude, float period) {
    if (t == 0 || t == 1)
        return t;
    const float s = ElasticPhase(amplitude, period);
    return amplitude * std::exp2(-10 * t) * std::sin((t - s) * twoPi / period) + 1;
}
float ElasticInOut(float t, float amplitude, float period) {
    if (t == 0 || t == 1)
        return t;
    const float s = ElasticPhase(amplitude, period);
    const float v = t * 2 - 1;
    // The first half swings around 0 and the second around 1; both give 0.5 at v = 0, so there is
    // no jump.
    if (v < 0)
        return -0.5f * amplitude * std::exp2(10 * v) * std::sin((v - s) * twoPi / period);
    return 0.5f * amplitude * std::exp2(-10 * v) * std::sin((v - s) * twoPi / period) + 1;
}

float Flash(float t, float count, float fade) {
    // A whole count makes the sine zero at t = 1, which brings the value back to its start.
    const float n = std::max(1.0f, std::round(count));
    fade = std::clamp(fade, -1.0f, 1.0f);
    // A fade of 0.5 takes the weight from 1 down to 0.5; -0.5 takes it from 0.5 up to 1.
    const float weight = fade >= 0 ? 1 - fade * t : 1 + fade * (1 - t);
    // The squared sine peaks n times: with n = 2, at t = 0.25 and t = 0.75.
    const float s = std::sin(pi * n * t);
    return weight * s * s;
}

}  // namespace

float Evaluate(Ease ease, float t, EaseShape shape) {
    const float back = shape.overshoot;
    const float amplitude = std::max(1.0f, shape.overshoot);
    switch (ease) {
        case Ease::Custom:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * halfPi);
        case Ease::OutSine: return std::sin(t * halfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(pi * t) - 1);
        case Ease::InQuad: return PolyIn(t, 2);
        case Ease::Unset:
        case Ease::OutQuad: return PolyOut(t, 2);
        case Ease::InOutQuad: return PolyInOut(t, 2);
        case Ease::InCubic: return PolyIn(t, 3);
        case Ease::OutCubic: return PolyOut(t, 3);
        case Ease::InOutCubic: return PolyInOut(t, 3);
        case Ease::InQuart: return PolyIn(t, 4);
        case Ease::OutQuart: return PolyOut(t, 4);
        case Ease::InOutQuart: return PolyInOut(t, 4);
        case Ease::InQuint: return PolyIn(t, 5);
        case Ease::OutQuint: return PolyOut(t, 5);
        case Ease::InOutQuint: return PolyInOut(t, 5);
        // The exponential eases are exact at their ends, unlike the bare equations.
        case Ease::InExpo: return t == 0 ? 0 : std::exp2(10 * (t - 1));
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: {
            if (t == 0 || t == 1)
                return t;
            const float u = t * 2;
            // Both halves give 0.5 at u = 1.
            return u < 1 ? 0.5f * std::exp2(10 * (u - 1)) : 0.5f * (2 - std::exp2(-10 * (u - 1)));
        }
        case Ease::InCirc: return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc: {
            const float u = t * 2;
            if (u < 1)
                return -0.5f * (std::sqrt(1 - u * u) - 1);
            return 0.5f * (std::sqrt(1 - (u - 2) * (u - 2)) + 1);
        }
        // A period of 0 or less selects the default, which also keeps the elastic equations from
        // dividing by zero.
        case Ease::InElastic: return ElasticIn(t, amplitude, shape.period > 0 ? shape.period : 0.3f);
        case Ease::OutElastic: return ElasticOut(t, amplitude, shape.period > 0 ? shape.period : 0.3f);
        case Ease::InOutElastic: return ElasticInOut(t, amplitude, shape.period > 0 ? shape.period : 0.45f);
        // Negative while t is below back / (back + 1), about 0.63 for the default overshoot; that
        // is the pull backwards.
        case Ease::InBack: return t * t * ((back + 1) * t - back);
        case Ease::OutBack: {
            const float w = t - 1;
            return w * w * ((back + 1) * w + back) + 1;
        }
        case Ease::InOutBack: {
            const float s = back * 1.525f;
            const float u = t * 2;
            if (u < 1)
                return 0.5f * (u * u * ((s + 1) * u - s));
            const float w = u - 2;
            return 0.5f * (w * w * ((s + 1) * w + s) + 2);
        }
        case Ease::InBounce: return BounceIn(t);
        case Ease::OutBounce: return BounceOut(t);
        // Two half-size bounces joined at 0.5.
        case Ease::InOutBounce: return t < 0.5f ? BounceIn(t * 2) * 0.5f : BounceOut(t * 2 - 1) * 0.5f + 0.5f;
        case Ease::Flash: return Flash(t, shape.overshoot, shape.period);
        // Only the clock is reshaped: a single flash peaks where t * t = 0.5, near t = 0.71.
        case Ease::InFlash: return Flash(PolyIn(t, 2), shape.overshoot, shape.period);
        case Ease::OutFlash: return Flash(PolyOut(t, 2), shape.overshoot, shape.period);
        case Ease::InOutFlash: return Flash(PolyInOut(t, 2), shape.overshoot, shape.period);
    }
    // Reached for a number that matches no named ease, which then acts as linear.
    return t;
}

float Evaluate(const Curve& curve, float t) {
    const float start = curve.startTime();
    // Keys running from time 2 to 6 are read at 3 for t = 0.25. Beyond 0..1 the curve holds its
    // end values.
    return curve.Evaluate(start + (curve.endTime() - start) * t);
}

float EasedValue(float from, float to, float t, Ease ease, EaseShape shape) {
    // A fraction above 1 passes the target: from 10 to 20, 1.1 gives 21.
    return from + (to - from) * Evaluate(ease, t, shape);
}

}  // namespace engine::Eases
