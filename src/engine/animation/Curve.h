#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace engine {

/// One key of a curve: a value at a time, with the slopes on either side of it.
struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slope arriving at the key (value per second). An infinite slope holds the previous value
    /// until the key is reached.
    float inTangent = 0;
    /// Slope leaving the key. An infinite slope holds this key's value up to the next key.
    float outTangent = 0;

    void Describe(Fields& fields) { fields("time", time)("value", value)("in", inTangent)("out", outTangent); }
};

/// How a curve passes between its keys.
enum class CurveInterpolation {
    Tangents = 0,  ///< cubic Hermite through each key's own slopes
    Linear = 1,    ///< straight lines between keys
    Constant = 2,  ///< each key's value holds until the next key
    Smooth = 3,    ///< cubic, with slopes found from the neighbouring keys (flat at the ends)
};

/// A value over time given by keys: the custom ease of a tween, a channel of a clip, a size over
/// a particle's life. Keys are in time order (content lists them so; `IsOrdered` checks it).
/// Before the first key the curve holds the first value, after the last the last value.
class Curve {
public:
    std::vector<Keyframe> keys;
    CurveInterpolation interpolation = CurveInterpolation::Tangents;

    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Tangents)
        : keys(std::move(keys)), interpolation(interpolation) {}
    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Line(float t0, float v0, float t1, float v1);
    /// The same value at all times.
    static Curve Constant(float value);

    void Describe(Fields& fields) { fields("keys", keys)("interpolation", interpolation); }

    /// The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    bool empty() const { return keys.empty(); }
    float startTime() const { return keys.empty() ? 0 : keys.front().time; }
    float endTime() const { return keys.empty() ? 0 : keys.back().time; }
    /// False when a key comes before the one listed ahead of it, or a time is not finite.
    bool IsOrdered() const;

private:
    float Slope(std::size_t i, bool leaving) const;
};

}  // namespace engine
