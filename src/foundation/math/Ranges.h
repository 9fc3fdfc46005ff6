#pragma once

#include "engine/core/Random.h"

namespace Tavik {

/// Draws an int in [min, max) from the shared generator; equal ends give min.
struct IntRange {
    int min = 0;
    int max = 0;

    int Get() const { return engine::Random::Shared().Range(min, max); }
    operator int() const { return Get(); }

    template <class Fields>
    void Describe(Fields& fields) {
        fields("min", min)("max", max);
    }
};

/// Draws a float in [min, max] from the shared generator.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Get() const { return engine::Random::Shared().Range(min, max); }
    operator float() const { return Get(); }

    template <class Fields>
    void Describe(Fields& fields) {
        fields("min", min)("max", max);
    }
};

/// A span of floats from `start` to `end`.
struct RangeFloat {
    float start = 0;
    float end = 0;

    RangeFloat() = default;
    RangeFloat(float start, float end) : start(start), end(end) {}
    float length() const { return end - start; }
    /// Moves the end; the start stays.
    void setLength(float value) { end = start + value; }

    template <class Fields>
    void Describe(Fields& fields) {
        fields("start", start)("end", end);
    }
};

}  // namespace Tavik
