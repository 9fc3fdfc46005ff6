#pragma once

#include <glm/vec3.hpp>

/// Conversions between artwork pixels (100 a world unit) and world units in the field's plane.
namespace Vector3Extension {

inline constexpr float UPP = 0.01f;
inline constexpr float PPU = 100;

/// (x, y) in pixels to world units; z is 0.
inline glm::vec3 ToUnitPosition(const glm::vec3& v) {
    return {v.x * UPP, v.y * UPP, 0};
}
/// (x, y) in world units to pixels; z is 0.
inline glm::vec3 ToPixelPosition(const glm::vec3& v) {
    return {v.x * PPU, v.y * PPU, 0};
}

}  // namespace Vector3Extension
