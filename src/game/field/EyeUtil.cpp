/*
 * Rotates eyes toward a target and cancels inherited rotation on inner eyes; empty references are
 * skipped.
 */
#include "game/field/EyeUtil.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace EyeUtil {

void TurnEyes(const std::vector<engine::Ref<engine::Object>>& eyes, const engine::Object& target, float angleAdd,
              glm::vec3& lookDir, float& lookAngle) {
    const glm::vec3 to = target.position();
    for (const auto& eye : eyes) {
        if (!eye)
            continue;
        lookDir = to - eye->position();
        // 57.29578 turns radians into degrees. A target straight above gives 90, so an angleAdd of
        // -90 leaves the eye unrotated.
        lookAngle = std::atan2(lookDir.y, lookDir.x) * 57.29578f + angleAdd;
        eye->setRotation(glm::angleAxis(glm::radians(lookAngle), glm::vec3(0, 0, 1)));
    }
}

void KeepUpright(const std::vector<engine::Ref<engine::Object>>& innerEyes) {
    for (const auto& inner : innerEyes) {
        if (!inner)
            continue;
        const engine::Object* parent = inner->parent();
        // Parent rotation times its inverse is the identity. The value holds only for the parent's
        // present rotation, so call this after the parents have turned.
        inner->setLocalRotation(parent ? glm::inverse(parent->rotation()) : glm::quat(1, 0, 0, 0));
    }
}

}  // namespace EyeUtil
