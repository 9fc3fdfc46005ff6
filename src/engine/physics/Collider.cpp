/*
 * Links collider components to the physics world: creation registers them, setters ask the world
 * to update them, and destruction removes them. The base class holds the world reference and does
 * this traffic, while the sphere, circle and box classes supply a centre and a size scaled to
 * world units. A setter must store its value before calling `Changed`, because the update works
 * from the collider itself.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    Release();
}

// Reached from both `Destroyed` and the destructor; clearing `world` makes the second call do
// nothing.
void Collider::Release() {
    if (PhysicsWorld* w = world.TryGet())
        w->Remove(*this);
    world = nullptr;
}

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isTrigger", trigger);
}

void Collider::setIsTrigger(bool isTrigger) {
    trigger = isTrigger;
    Changed();
}

void Collider::Created() {
    PhysicsWorld& w = PhysicsWorld::Get();
    world = &w;
    w.Add(*this);
}

void Collider::Enabled() {
    Changed();
}
void Collider::Disabled() {
    Changed();
}
void Collider::Destroyed() {
    Release();
}

// Before `Created` has set `world` this does nothing, so settings may be written earlier.
void Collider::Changed() {
    if (PhysicsWorld* w = world.TryGet())
        w->Update(*this);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", centre)("radius", size);
}

void SphereCollider::setCenter(const glm::vec3& center) {
    centre = center;
    Changed();
}

void SphereCollider::setRadius(float radius) {
    size = radius;
    Changed();
}

// Absolute scales keep a mirrored object's radius positive: radius 0.5 at scale (2, -4, 1) gives
// 2.
glm::vec2 SphereCollider::worldExtent() const {
    const glm::vec3 s = glm::abs(object().lossyScale());
    return glm::vec2(size * std::max({s.x, s.y, s.z}));
}

void CircleCollider2D::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("offset", shift)("radius", size);
}

void CircleCollider2D::setOffset(glm::vec2 offset) {
    shift = offset;
    Changed();
}

void CircleCollider2D::setRadius(float radius) {
    size = radius;
    Changed();
}

// The z scale is left out: radius 0.5 at scale (2, 1, 8) gives 1.
glm::vec2 CircleCollider2D::worldExtent() const {
    const glm::vec3 s = glm::abs(object().lossyScale());
    return glm::vec2(size * std::max(s.x, s.y));
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", centre)("size", extent);
}

void BoxCollider::setCenter(const glm::vec3& center) {
    centre = center;
    Changed();
}

void BoxCollider::setSize(const glm::vec3& size) {
    extent = size;
    Changed();
}

// A size of (-2, 1) at scale (3, -1) gives (6, 1), so neither a negative size nor mirroring yields
// a negative width or height.
glm::vec2 BoxCollider::worldExtent() const {
    const glm::vec3 s = glm::abs(object().lossyScale());
    return {std::abs(extent.x) * s.x, std::abs(extent.y) * s.y};
}

}  // namespace engine
