#include "foundation/scene/TransformExtension.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "foundation/math/VectorExtension.h"

namespace Tavik::TransformExtension {
namespace {

void ChangeWorld(engine::Object& t, int axis, float value, bool add) {
    glm::vec3 v = t.position();
    v[axis] = add ? v[axis] + value : value;
    t.setPosition(v);
}

void ChangeLocal(engine::Object& t, int axis, float value, bool add) {
    glm::vec3 v = t.localPosition();
    v[axis] = add ? v[axis] + value : value;
    t.setLocalPosition(v);
}

void ChangeScale(engine::Object& t, int axis, float value, bool add) {
    glm::vec3 v = t.localScale();
    v[axis] = add ? v[axis] + value : value;
    t.setLocalScale(v);
}

void ChangeRotation(engine::Object& t, int axis, float degrees) {
    glm::vec3 e = EulerOf(t.rotation());
    e[axis] = degrees;
    t.setRotation(FromEuler(e));
}

}  // namespace

void ToggleActive(engine::Object& transform) {
    ToggleActive(transform, !transform.activeInHierarchy());
}

void ToggleActive(engine::Object& transform, bool active) {
    if (transform.activeInHierarchy() != active)
        SceneObjectExtension::ToggleActive(transform, active);
}

void ToggleItems(std::span<engine::Object* const> items, int index, bool onlyOne, bool reversed) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i])
            ToggleActive(*items[i], SceneObjectExtension::ItemOn(static_cast<int>(i), index, onlyOne, reversed));
    }
}

engine::Object* FindSceneObject(engine::Object& transform, std::string_view name) {
    return SceneObjectExtension::FindSceneObject(transform, name);
}

void SetLayer(engine::Object& transform, int layer) {
    transform.SetLayerRecursively(layer);
}

std::vector<std::string> GetAnimationNames(const engine::Object& transform) {
    std::vector<std::string> names;
    if (const auto* animation = transform.GetComponent<engine::Animation>()) {
        for (const auto& state : animation->states())
            names.push_back(state->name());
    }
    return names;
}

glm::quat LookRotation(const engine::Object& transform, const glm::vec3& targetPos) {
    const glm::vec3 direction = targetPos - transform.position();
    if (glm::dot(direction, direction) <= 0.1f)
        return glm::quat(1, 0, 0, 0);
    return glm::quatLookAtLH(glm::normalize(direction), transform.up());
}

void ScaleAround(engine::Object& transform, const glm::vec3& pivot, const glm::vec3& scale) {
    const float factor = scale.x / transform.localScale().x;
    const glm::vec3 offset = transform.localPosition() - pivot;
    transform.setLocalScale(scale);
    transform.setLocalPosition(pivot + offset * factor);
}

glm::vec3 GetCenterPosition(const engine::Object& transform) {
    if (const auto* sphere = transform.GetComponent<engine::SphereCollider>())
        return transform.position() + sphere->center();
    if (const auto* box = transform.GetComponent<engine::BoxCollider>())
        return transform.position() + box->center();
    return transform.position();
}

void SetPositionX(engine::Object& t, float x) {
    ChangeWorld(t, 0, x, false);
}
void SetPositionY(engine::Object& t, float y) {
    ChangeWorld(t, 1, y, false);
}
void SetPositionZ(engine::Object& t, float z) {
    ChangeWorld(t, 2, z, false);
}
void AddPositionX(engine::Object& t, float x) {
    ChangeWorld(t, 0, x, true);
}
void AddPositionY(engine::Object& t, float y) {
    ChangeWorld(t, 1, y, true);
}
void AddPositionZ(engine::Object& t, float z) {
    ChangeWorld(t, 2, z, true);
}
void AddPosition(engine::Object& t, const glm::vec3& delta) {
    t.setPosition(t.position() + delta);
}

void SetLocalPositionX(engine::Object& t, float x) {
    ChangeLocal(t, 0, x, false);
}
void SetLocalPositionY(engine::Object& t, float y) {
    ChangeLocal(t, 1, y, false);
}
void SetLocalPositionZ(engine::Object& t, float z) {
    ChangeLocal(t, 2, z, false);
}
void AddLocalPositionX(engine::Object& t, float x) {
    ChangeLocal(t, 0, x, true);
}
void AddLocalPositionY(engine::Object& t, float y) {
    ChangeLocal(t, 1, y, true);
}
void AddLocalPositionZ(engine::Object& t, float z) {
    ChangeLocal(t, 2, z, true);
}
void AddLocalPosition(engine::Object& t, const glm::vec3& delta) {
    t.setLocalPosition(t.localPosition() + delta);
}

void SetLocalScaleX(engine::Object& t, float x) {
    ChangeScale(t, 0, x, false);
}
void SetLocalScaleY(engine::Object& t, float y) {
    ChangeScale(t, 1, y, false);
}
void SetLocalScaleZ(engine::Object& t, float z) {
    ChangeScale(t, 2, z, false);
}
void AddLocalScaleX(engine::Object& t, float x) {
    ChangeScale(t, 0, x, true);
}
void AddLocalScaleY(engine::Object& t, float y) {
    ChangeScale(t, 1, y, true);
}
void AddLocalScaleZ(engine::Object& t, float z) {
    ChangeScale(t, 2, z, true);
}
void AddLocalScale(engine::Object& t, const glm::vec3& delta) {
    t.setLocalScale(t.localScale() + delta);
}

void SetRotationX(engine::Object& t, float x) {
    ChangeRotation(t, 0, x);
}
void SetRotationY(engine::Object& t, float y) {
    ChangeRotation(t, 1, y);
}
void SetRotationZ(engine::Object& t, float z) {
    ChangeRotation(t, 2, z);
}

}  // namespace Tavik::TransformExtension
