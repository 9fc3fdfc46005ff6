/*
 * Finds the first key at or after the time and blends it with the key before, which relies on keys
 * being in time order.
 */
#include "engine/animation/Gradient.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
    if (keys.empty())
        return Color::White();
    // The negated test also sends NaN to the first colour.
    if (!(t > keys.front().time))
        return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const GradientKey& b = keys[i];
        if (t > b.time)
            continue;
        const GradientKey& a = keys[i - 1];
        const float span = b.time - a.time;
        const float s = span > 0 ? (t - a.time) / span : 1;
        return {a.color.r + (b.color.r - a.color.r) * s, a.color.g + (b.color.g - a.color.g) * s,
                a.color.b + (b.color.b - a.color.b) * s, a.color.a + (b.color.a - a.color.a) * s};
    }
    return keys.back().color;
}

}  // namespace engine
