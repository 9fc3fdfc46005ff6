#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/PhysicsBody.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// A rigid body in 2D terms: vectors are 2D, angles in degrees, counter-clockwise.
///
/// A kinematic body moves by its velocity and by its object; it pushes dynamic bodies and is never
/// pushed. Forces wait for the next solver step (see `AddForce`).
class Rigidbody2D : public PhysicsBody {
public:
    void Describe(Fields& fields) override;

    RigidbodyType2D bodyType() const { return type; }
    void setBodyType(RigidbodyType2D type);
    /// A body that is not simulated takes no part in the physics: nothing touches it, rays miss it.
    bool simulated() const { return isSimulated; }
    void setSimulated(bool simulated);
    float gravityScale() const { return gravity; }
    void setGravityScale(float scale);

    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 velocity);
    /// Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    glm::vec2 position() const;
    /// Moves the object and teleports the body there at once.
    void setPosition(glm::vec2 position);
    /// Degrees.
    float rotation() const;
    void setRotation(float degrees);

    /// Queues a force or impulse through the centre of mass for the next solver step. A velocity
    /// written before that step does not erase it. Ignored unless the body is dynamic.
    void AddForce(glm::vec2 force, ForceMode mode = ForceMode::Force);

protected:
    void Enabled() override;
    physics::BodyType bodyKind() const override;
    float gravityFactor() const override { return gravity; }

private:
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    bool isSimulated = true;
    float gravity = 1;
};

}  // namespace engine
