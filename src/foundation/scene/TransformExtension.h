#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "foundation/scene/SceneObjectExtension.h"

/// Operations on an object's transform: one axis of a position, scale or rotation at a time,
/// switching by the visible (in-hierarchy) state, layers through a whole subtree, and placement.
namespace Tavik::TransformExtension {

using SceneObjectExtension::Get;
using SceneObjectExtension::GetAll;
using SceneObjectExtension::GetComponentInParent;
using SceneObjectExtension::GetFirst;
using SceneObjectExtension::GetFullName;
using SceneObjectExtension::GetOrAddComponent;
using SceneObjectExtension::Has;

/// Shows the object when it is hidden in the hierarchy, and the other way round.
void ToggleActive(engine::Object& transform);
/// When the object's in-hierarchy state differs from `active`, sets its own flag, which changes
/// nothing when only a parent hides it.
void ToggleActive(engine::Object& transform, bool active);
/// The four modes of `SceneObjectExtension::ToggleItems`, each item through `ToggleActive` above.
void ToggleItems(std::span<engine::Object* const> items, int index, bool onlyOne = false, bool reversed = false);
engine::Object* FindSceneObject(engine::Object& transform, std::string_view name);
/// The object and every descendant, active or not.
void SetLayer(engine::Object& transform, int layer);
/// The names of the clip states of the object's `engine::Animation`, in its order; none without one.
std::vector<std::string> GetAnimationNames(const engine::Object& transform);

/// The rotation looking from the object towards `targetPos` with the object's own up; identity
/// when the target is within a squared distance of 0.1.
glm::quat LookRotation(const engine::Object& transform, const glm::vec3& targetPos);
/// Scales about a pivot in local coordinates by the ratio of the new x scale to the old one, so it
/// is exact for uniform scales.
void ScaleAround(engine::Object& transform, const glm::vec3& pivot, const glm::vec3& scale);
/// The world position plus the centre of the object's sphere collider, else of its box collider,
/// added as it stands (not rotated or scaled).
glm::vec3 GetCenterPosition(const engine::Object& transform);

void SetPositionX(engine::Object& transform, float x);
void SetPositionY(engine::Object& transform, float y);
void SetPositionZ(engine::Object& transform, float z);
void AddPositionX(engine::Object& transform, float x);
void AddPositionY(engine::Object& transform, float y);
void AddPositionZ(engine::Object& transform, float z);
void AddPosition(engine::Object& transform, const glm::vec3& delta);

void SetLocalPositionX(engine::Object& transform, float x);
void SetLocalPositionY(engine::Object& transform, float y);
void SetLocalPositionZ(engine::Object& transform, float z);
void AddLocalPositionX(engine::Object& transform, float x);
void AddLocalPositionY(engine::Object& transform, float y);
void AddLocalPositionZ(engine::Object& transform, float z);
void AddLocalPosition(engine::Object& transform, const glm::vec3& delta);

void SetLocalScaleX(engine::Object& transform, float x);
void SetLocalScaleY(engine::Object& transform, float y);
void SetLocalScaleZ(engine::Object& transform, float z);
void AddLocalScaleX(engine::Object& transform, float x);
void AddLocalScaleY(engine::Object& transform, float y);
void AddLocalScaleZ(engine::Object& transform, float z);
void AddLocalScale(engine::Object& transform, const glm::vec3& delta);

/// One Euler angle (degrees) of the world rotation; the other two are kept.
void SetRotationX(engine::Object& transform, float x);
void SetRotationY(engine::Object& transform, float y);
void SetRotationZ(engine::Object& transform, float z);

}  // namespace Tavik::TransformExtension
