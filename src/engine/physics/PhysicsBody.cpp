/*
 * Keeps a body's settings in the component and copies them to the solver's body while there is
 * one, so setters also work before creation. Created makes the solver body switched off and hands
 * over the stored settings; Enabled places it and lets it take part; Disabled takes it out again.
 * Destroyed, or the destructor, removes it from the world.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Placement.h"

namespace engine {

PhysicsBody::~PhysicsBody() {
    Release();
}

// After Destroyed has run, or when Created never did, `world` is null and nothing is removed
// twice. Colliders are not reattached from here.
void PhysicsBody::Release() {
    if (PhysicsWorld* w = world.TryGet())
        w->Remove(*this, false);
    body = nullptr;
    world = nullptr;
}

void PhysicsBody::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("mass", massValue)("drag", dragValue)("angularDrag", angularDragValue)("freezeRotation", frozenRotation);
}

void PhysicsBody::setMass(float mass) {
    massValue = mass;
    if (body)
        body->setMass(mass);
}

void PhysicsBody::setDrag(float drag) {
    dragValue = drag;
    if (body)
        body->setDrag(drag);
}

void PhysicsBody::setAngularDrag(float drag) {
    angularDragValue = drag;
    if (body)
        body->setAngularDrag(drag);
}

bool PhysicsBody::IsSleeping() const {
    return body && body->IsSleeping();
}

void PhysicsBody::Sleep() {
    if (body)
        body->Sleep();
}

void PhysicsBody::WakeUp() {
    if (body)
        body->WakeUp();
}

void PhysicsBody::Created() {
    PhysicsWorld& w = PhysicsWorld::Get();
    world = &w;
    const Object& o = object();
    body = &w.solver().CreateBody(bodyKind(), Flat(o.position()), AngleAboutZ(o.rotation()));
    body->setSimulated(false);  // until enabled
    Apply();
    // This comes last because Add lets waiting colliders attach at once, and they can do so only
    // when `body` is set.
    w.Add(*this);
}

void PhysicsBody::Enabled() {
    if (!body)
        return;
    // Sync skips disabled bodies, so moves made meanwhile have not reached the solver; the body
    // must be placed before it takes part again.
    Teleport();
    body->setSimulated(true);
}

void PhysicsBody::Disabled() {
    if (!body)
        return;
    body->setSimulated(false);
    body->setVelocity({});
    body->setAngularVelocity(0);
}

void PhysicsBody::Destroyed() {
    // When only this component goes, its colliders must find another body or stand alone. When the
    // whole object goes, that work is skipped.
    if (PhysicsWorld* w = world.TryGet())
        w->Remove(*this, !object().IsBeingDestroyed());
    body = nullptr;
    world = nullptr;
}

void PhysicsBody::Apply() {
    if (!body)
        return;
    body->setType(bodyKind());
    body->setMass(massValue);
    body->setDrag(dragValue);
    body->setAngularDrag(angularDragValue);
    body->setGravityScale(gravityFactor());
    body->setFixedRotation(frozenRotation);
}

void PhysicsBody::Teleport() {
    if (!body)
        return;
    Object& o = object();
    const glm::vec2 p = Flat(o.position());
    const float angle = AngleAboutZ(o.rotation());
    if (body->position() != p)
        body->setPosition(p);
    if (body->angle() != angle)
        body->setAngle(angle);
    // FollowBodies measures the body's motion from these values, and Sync compares the version, so
    // leaving one out would cause a false move or a repeated teleport.
    syncedPosition = p;
    syncedAngle = angle;
    syncedVersion = o.transformVersion();
}

}  // namespace engine
