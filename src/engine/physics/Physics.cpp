/*
 * Answers ray and overlap queries and passes gravity and layer settings to the one solver world
 * that both namespaces share. The 3D functions drop z and then run the same helpers as the 2D
 * ones, so equal x and y give equal results. A query syncs the world, asks the solver, and then
 * turns the solver's shapes back into collider components. Settings go straight to the solver
 * without a sync.
 */
#include "engine/physics/Physics.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Placement.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

PhysicsBody* Collision::body() const {
    return collider ? collider->attachedBody() : nullptr;
}
// Call this only while `collider` is set: body() copes with a null collider, but the fallback here
// reads through the pointer.
Object& Collision::object() const {
    PhysicsBody* b = body();
    return b ? b->object() : collider->object();
}

PhysicsBody* RaycastHit::body() const {
    return collider ? collider->attachedBody() : nullptr;
}
Object& RaycastHit::object() const {
    PhysicsBody* b = body();
    return b ? b->object() : collider->object();
}

namespace {

// An object moved a moment ago is found at its new place, because the sync runs before the solver
// is handed out. No simulation step is taken.
physics::World& SyncedWorld() {
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Sync();
    return w.solver();
}

// The solver works in the plane, so z comes back as 0 even when the ray was given at another
// depth.
RaycastHit Lift(const PhysicsWorld& w, const physics::RayHit& hit) {
    return {w.Find(hit.shape), glm::vec3(hit.point, 0), glm::vec3(hit.normal, 0), hit.distance};
}

std::optional<RaycastHit> CastOne(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    auto hit = SyncedWorld().Raycast(origin, direction, distance, mask);
    if (!hit)
        return std::nullopt;
    return Lift(PhysicsWorld::Get(), *hit);
}

std::vector<RaycastHit> CastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit> out;
    // The world is synced once, before the loop starts, and the solver's order of hits is kept.
    for (const physics::RayHit& hit : SyncedWorld().RaycastAll(origin, direction, distance, mask))
        out.push_back(Lift(PhysicsWorld::Get(), hit));
    return out;
}

std::vector<Collider*> Overlap(glm::vec2 centre, float radius, LayerMask mask) {
    std::vector<Collider*> out;
    for (const physics::Shape* shape : SyncedWorld().OverlapCircle(centre, radius, mask))
        out.push_back(PhysicsWorld::Get().Find(shape));
    return out;
}

}  // namespace

namespace Physics {

glm::vec3 gravity() {
    return {PhysicsWorld::Get().solver().gravity(), 0};
}
// A z component is dropped here, and gravity() reports 0 for it.
void setGravity(const glm::vec3& gravity) {
    PhysicsWorld::Get().solver().setGravity(Flat(gravity));
}
void IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Get().solver().IgnoreLayerCollision(a, b, ignore);
}
bool GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::Get().solver().GetIgnoreLayerCollision(a, b);
}

std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                  LayerMask mask) {
    // A ray from (1, 2, 7) along (3, 4, 12) becomes one from (1, 2) along (3, 4); maxDistance is
    // passed on unscaled, so it does not shrink for the lost z.
    return CastOne(Flat(origin), Flat(direction), maxDistance, mask);
}

std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                   LayerMask mask) {
    return CastAll(Flat(origin), Flat(direction), maxDistance, mask);
}

std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask) {
    // The radius is not reduced for depth: a centre at z = 5 with radius 1 tests the same circle
    // as one at z = 0.
    return Overlap(Flat(centre), radius, mask);
}

}  // namespace Physics

namespace Physics2D {

glm::vec2 gravity() {
    return PhysicsWorld::Get().solver().gravity();
}
void setGravity(glm::vec2 gravity) {
    PhysicsWorld::Get().solver().setGravity(gravity);
}
void IgnoreLayerCollision(int a, int b, bool ignore) {
    // There is a single layer table, so a pair ignored through either namespace is ignored in
    // both.
    Physics::IgnoreLayerCollision(a, b, ignore);
}
bool GetIgnoreLayerCollision(int a, int b) {
    return Physics::GetIgnoreLayerCollision(a, b);
}

std::optional<RaycastHit> Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    return CastOne(origin, direction, distance, mask);
}

std::vector<RaycastHit> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    return CastAll(origin, direction, distance, mask);
}

}  // namespace Physics2D

// PhysicsBody is abstract and cannot be created by itself, so only the concrete types are listed.
void RegisterPhysicsComponents(ComponentTypes& types) {
    types.Add<Rigidbody>("Rigidbody");
    types.Add<Rigidbody2D>("Rigidbody2D");
    types.Add<SphereCollider>("SphereCollider");
    types.Add<CircleCollider2D>("CircleCollider2D");
    types.Add<BoxCollider>("BoxCollider");
}

}  // namespace engine
