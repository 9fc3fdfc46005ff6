/*
 * Presents the planar solver body in 3D terms: writes drop z, velocity reads back with z = 0, and
 * spin uses z alone. Velocity and force writes are ignored while the body is kinematic or does not
 * exist yet.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Object.h"
#include "engine/physics/Placement.h"

namespace engine {

void Rigidbody::Describe(Fields& fields) {
    PhysicsBody::Describe(fields);
    fields("useGravity", gravity)("isKinematic", kinematic);
}

physics::BodyType Rigidbody::bodyKind() const {
    return kinematic ? physics::BodyType::Kinematic : physics::BodyType::Dynamic;
}

glm::vec3 Rigidbody::velocity() const {
    return native() ? glm::vec3(native()->velocity(), 0) : glm::vec3(0);
}

void Rigidbody::setVelocity(const glm::vec3& velocity) {
    if (native() && !kinematic)
        native()->setVelocity(Flat(velocity));
}

glm::vec3 Rigidbody::angularVelocity() const {
    return native() ? glm::vec3(0, 0, native()->angularVelocity()) : glm::vec3(0);
}

void Rigidbody::setAngularVelocity(const glm::vec3& radiansPerSecond) {
    if (native() && !kinematic)
        native()->setAngularVelocity(radiansPerSecond.z);
}

// x and y come from the solver body and z from the object, since the solver knows no depth.
glm::vec3 Rigidbody::position() const {
    const glm::vec3 p = object().position();
    return native() ? glm::vec3(native()->position(), p.z) : p;
}

void Rigidbody::setPosition(const glm::vec3& position) {
    // The object moves first because Teleport reads its transform; the body then follows at once
    // instead of at the next sync.
    object().setPosition(position);
    Teleport();
}

// Once the body exists this holds only the turn about z, not a tilt the object may have about
// other axes.
glm::quat Rigidbody::rotation() const {
    return native() ? glm::angleAxis(native()->angle(), glm::vec3(0, 0, 1)) : object().rotation();
}

void Rigidbody::setRotation(const glm::quat& rotation) {
    object().setRotation(rotation);
    Teleport();
}

void Rigidbody::setUseGravity(bool use) {
    gravity = use;
    if (native())
        native()->setGravityScale(gravityFactor());
}

void Rigidbody::setIsKinematic(bool isKinematic) {
    kinematic = isKinematic;
    if (!native())
        return;
    // A kinematic body keeps moving at whatever velocity it has, so the old motion is cleared.
    // This goes to the solver body directly, as setVelocity does nothing once `kinematic` is set.
    if (kinematic) {
        native()->setVelocity({});
        native()->setAngularVelocity(0);
    }
    native()->setType(bodyKind());
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (native() && !kinematic)
        native()->AddForce(Flat(force), mode);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    // The force is given in the body's own axes: with the body turned by 90 degrees, (1, 0, 0)
    // pushes along (0, 1).
    if (native() && !kinematic)
        native()->AddForce(Turned(Flat(force), native()->angle()), mode);
}

}  // namespace engine
