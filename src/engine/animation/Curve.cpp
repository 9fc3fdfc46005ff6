/*
 * Evaluates a keyed curve by clamping to the end values, walking from the front to the segment
 * that holds the time, and blending its two keys by the interpolation mode. The cubic modes get
 * their end slopes from Slope, which reads stored tangents or derives them from neighbouring keys.
 * Evaluate relies on time order without checking it.
 */
#include "engine/animation/Curve.h"

#include <cmath>

namespace engine {

Curve Curve::Line(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::Constant(float value) {
    return Curve({{0, value, 0, 0}});
}

bool Curve::IsOrdered() const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!std::isfinite(keys[i].time))
            return false;
        if (i > 0 && keys[i].time < keys[i - 1].time)
            return false;
    }
    return true;
}

float Curve::Slope(std::size_t i, bool leaving) const {
    if (interpolation == CurveInterpolation::Tangents)
        return leaving ? keys[i].outTangent : keys[i].inTangent;
    // Smooth: the slope of the line through both neighbours; flat at the ends.
    if (i == 0 || i + 1 >= keys.size())
        return 0;
    // Neighbours at (0, 0) and (2, 4) give slope 2, whatever value the middle key has.
    const float span = keys[i + 1].time - keys[i - 1].time;
    return span > 0 ? (keys[i + 1].value - keys[i - 1].value) / span : 0;
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    if (!(time > keys.front().time))  // also catches NaN
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    std::size_t i = 0;
    // Stops at the last segment, so key i + 1 exists; of keys sharing a time, the last one wins.
    while (i + 2 < keys.size() && time >= keys[i + 1].time)
        ++i;
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    const float span = b.time - a.time;
    if (span <= 0)
        return b.value;
    const float s = (time - a.time) / span;
    switch (interpolation) {
        case CurveInterpolation::Constant: return a.value;
        case CurveInterpolation::Linear: return a.value + (b.value - a.value) * s;
        default: break;
    }
    const float m0 = Slope(i, true);
    const float m1 = Slope(i + 1, false);
    // Must come before the blend, where an infinite slope times a zero weight gives NaN.
    if (std::isinf(m0) || std::isinf(m1))
        return a.value;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per second, so span scales them to the segment's 0..1 clock.
    return h00 * a.value + h10 * span * m0 + h01 * b.value + h11 * span * m1;
}

}  // namespace engine
