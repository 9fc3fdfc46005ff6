#pragma once

#include <glm/vec3.hpp>

namespace Tavik {

/// An axis-aligned box.
struct Bounds {
    glm::vec3 min{0};
    glm::vec3 max{0};
};

/// The edges of a box in a layout whose y grows downwards: the top is the smaller y.
namespace BoundsExtension {

inline float Top(const Bounds& b) {
    return b.min.y;
}
inline float Bottom(const Bounds& b) {
    return b.max.y;
}
inline float Left(const Bounds& b) {
    return b.min.x;
}
inline float Right(const Bounds& b) {
    return b.max.x;
}

}  // namespace BoundsExtension
}  // namespace Tavik
