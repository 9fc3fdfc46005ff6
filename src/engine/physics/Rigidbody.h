#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsBody.h"

namespace engine {

/// A rigid body in 3D terms, moving in the XY plane: vectors are 3D with z ignored on the way in
/// and zero on the way out (positions keep the object's z), angular velocity turns about z.
///
/// A kinematic body moves only where its object is put; it pushes dynamic bodies and is never
/// pushed. Forces wait for the next solver step (see `AddForce`).
class Rigidbody : public PhysicsBody {
public:
    void Describe(Fields& fields) override;

    glm::vec3 velocity() const;
    /// Ignored by a kinematic body.
    void setVelocity(const glm::vec3& velocity);
    /// Radians per second about z, in z.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& radiansPerSecond);

    /// Where the body is; z is the object's.
    glm::vec3 position() const;
    /// Moves the object and teleports the body there at once.
    void setPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void setRotation(const glm::quat& rotation);

    bool useGravity() const { return gravity; }
    void setUseGravity(bool use);
    bool isKinematic() const { return kinematic; }
    /// Becoming kinematic stops the body.
    void setIsKinematic(bool kinematic);

    /// Queues a force or impulse through the centre of mass, in world axes, for the next solver
    /// step. A velocity written before that step does not erase it. Ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// The same, with the force in the body's own axes.
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

protected:
    physics::BodyType bodyKind() const override;
    float gravityFactor() const override { return gravity ? 1.0f : 0.0f; }

private:
    bool gravity = true;
    bool kinematic = false;
};

}  // namespace engine
