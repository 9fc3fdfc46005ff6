#pragma once

// How the physics reads 3D placements in its XY plane. Private to the physics sources.

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline glm::vec2 Flat(const glm::vec3& v) {
    return {v.x, v.y};
}

/// The turn about z of a rotation: where it takes the x axis, seen in the XY plane.
inline float AngleAboutZ(const glm::quat& q) {
    const glm::vec3 x = q * glm::vec3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

inline glm::vec2 Turned(glm::vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace engine
