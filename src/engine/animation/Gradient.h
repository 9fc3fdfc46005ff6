#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace engine {

/// A colour at a time of a gradient.
struct GradientKey {
    float time = 0;
    Color color;

    void Describe(Fields& fields) { fields("time", time)("color", color); }
};

/// Colours over 0..1, blended in a straight line between keys listed in time order; white
/// when it has no keys, and the end colours beyond its ends.
struct Gradient {
    std::vector<GradientKey> keys;

    void Describe(Fields& fields) { fields("keys", keys); }
    Color Evaluate(float t) const;
};

}  // namespace engine
