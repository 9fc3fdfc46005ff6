/*
 * Edits the centre of a sphere or box collider by reading it, changing the copy and writing the
 * whole vector back through setCenter. The single-axis functions share detail::Change, with axis
 * 0, 1 or 2 for x, y or z, while AddCenter shifts all three at once.
 */
#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"

/// One axis of a sphere or box collider's centre at a time.
namespace Tavik::ColliderExtension {

namespace detail {
template <class C>
void Change(C& collider, int axis, float value, bool add) {
    // With centre (1, 2, 3), axis 1 and value 5, adding stores (1, 7, 3) and setting stores (1, 5,
    // 3).
    glm::vec3 c = collider.center();
    c[axis] = add ? c[axis] + value : value;
    collider.setCenter(c);
}
}  // namespace detail

// same_as needs an exact match, so a class derived from either collider is rejected.
template <class C>
concept CentredCollider = std::same_as<C, engine::SphereCollider> || std::same_as<C, engine::BoxCollider>;

template <CentredCollider C>
void SetCenterX(C& collider, float x) {
    detail::Change(collider, 0, x, false);
}
template <CentredCollider C>
void SetCenterY(C& collider, float y) {
    detail::Change(collider, 1, y, false);
}
template <CentredCollider C>
void SetCenterZ(C& collider, float z) {
    detail::Change(collider, 2, z, false);
}
template <CentredCollider C>
void AddCenterX(C& collider, float x) {
    detail::Change(collider, 0, x, true);
}
template <CentredCollider C>
void AddCenterY(C& collider, float y) {
    detail::Change(collider, 1, y, true);
}
template <CentredCollider C>
void AddCenterZ(C& collider, float z) {
    detail::Change(collider, 2, z, true);
}
template <CentredCollider C>
void AddCenter(C& collider, const glm::vec3& delta) {
    collider.setCenter(collider.center() + delta);
}

}  // namespace Tavik::ColliderExtension
