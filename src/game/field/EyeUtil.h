#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

/// Eyes that follow the aim: the balls, the minion and the bosses turn each eye toward a target
/// point; inner eyes (pupil highlights) keep the world's orientation.
namespace EyeUtil {

/// Turns every eye about z to face `target`, plus `angleAdd` degrees. `lookDir` and `lookAngle`
/// keep the last eye's values.
void TurnEyes(const std::vector<engine::Ref<engine::Object>>& eyes, const engine::Object& target, float angleAdd,
              glm::vec3& lookDir, float& lookAngle);
/// Gives each inner eye the local rotation that cancels its parent's world rotation.
void KeepUpright(const std::vector<engine::Ref<engine::Object>>& innerEyes);

}  // namespace EyeUtil
