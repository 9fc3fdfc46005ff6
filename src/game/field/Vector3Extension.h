#pragma once

#include <glm/vec3.hpp>

#include "game/data/Constants.h"

/// Conversions between artwork pixels (100 a world unit) and world units in the field's plane.
namespace Vector3Extension {

/// (x, y) in pixels to world units; z is 0.
inline glm::vec3 ToUnitPosition(const glm::vec3& v) {
    return {v.x * Constants::UPP, v.y * Constants::UPP, 0};
}
/// (x, y) in world units to pixels; z is 0.
inline glm::vec3 ToPixelPosition(const glm::vec3& v) {
    return {v.x * Constants::PPU, v.y * Constants::PPU, 0};
}

}  // namespace Vector3Extension
