/*
 * Adapts the solver's body to 2D vectors and angles in degrees. Type, simulated flag and gravity
 * scale are stored here and also passed to the native body if there is one. Velocities and forces
 * are not stored here: without a native body, writes are dropped and velocities read as zero.
 * Position and rotation go to the object first and reach the body through Teleport.
 */
#include "engine/physics/Rigidbody2D.h"

#include <glm/trigonometric.hpp>

#include "engine/core/Object.h"

namespace engine {

void Rigidbody2D::Describe(Fields& fields) {
    PhysicsBody::Describe(fields);
    fields("bodyType", type)("simulated", isSimulated)("gravityScale", gravity);
}

physics::BodyType Rigidbody2D::bodyKind() const {
    switch (type) {
        case RigidbodyType2D::Kinematic: return physics::BodyType::Kinematic;
        case RigidbodyType2D::Static: return physics::BodyType::Static;
        default: return physics::BodyType::Dynamic;
    }
}

void Rigidbody2D::Enabled() {
    PhysicsBody::Enabled();
    // While the component is inactive, setSimulated just stores the flag, so a false one is
    // applied here.
    if (native() && !isSimulated)
        native()->setSimulated(false);
}

void Rigidbody2D::setBodyType(RigidbodyType2D bodyType) {
    type = bodyType;
    if (native())
        native()->setType(bodyKind());
}

void Rigidbody2D::setSimulated(bool simulated) {
    isSimulated = simulated;
    if (native() && isActiveAndEnabled()) {
        // The body is moved to its object before it rejoins the simulation, not after.
        if (simulated)
            Teleport();
        native()->setSimulated(simulated);
    }
}

void Rigidbody2D::setGravityScale(float scale) {
    gravity = scale;
    if (native())
        native()->setGravityScale(scale);
}

glm::vec2 Rigidbody2D::velocity() const {
    return native() ? native()->velocity() : glm::vec2(0);
}

void Rigidbody2D::setVelocity(glm::vec2 velocity) {
    if (native())
        native()->setVelocity(velocity);
}

float Rigidbody2D::angularVelocity() const {
    return native() ? glm::degrees(native()->angularVelocity()) : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (native())
        native()->setAngularVelocity(glm::radians(degreesPerSecond));
}

glm::vec2 Rigidbody2D::position() const {
    const glm::vec3 p = object().position();
    return native() ? native()->position() : glm::vec2(p.x, p.y);
}

void Rigidbody2D::setPosition(glm::vec2 position) {
    object().setPosition({position, object().position().z});
    Teleport();
}

float Rigidbody2D::rotation() const {
    return native() ? glm::degrees(native()->angle()) : object().eulerAngles().z;
}

void Rigidbody2D::setRotation(float degrees) {
    // Replaces the object's whole rotation, so a tilt about x or y is lost.
    object().setRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    Teleport();
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode mode) {
    if (native())
        native()->AddForce(force, mode);
}

}  // namespace engine
