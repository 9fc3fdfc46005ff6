#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Body.h"

namespace engine {

class PhysicsWorld;
using ForceMode = physics::ForceMode;

/// Base of the rigid body components, `Rigidbody` and `Rigidbody2D`: a body of the physics world
/// that follows its object. The object's colliders, and those of its children without a body of
/// their own, are the body's shape.
///
/// Moving, turning or re-parenting the object teleports the body at the next step or query; after
/// each step the object takes up the body's place (z, and any turn about other axes than z, are
/// kept). A body whose object is inactive takes no part and forgets its motion. Before the object
/// was ever active the body does not exist: velocities read zero, and writes and forces are dropped.
class PhysicsBody : public Component {
public:
    ~PhysicsBody() override;

    void Describe(Fields& fields) override;

    /// Used by dynamic bodies. Defaults to 1.
    float mass() const { return massValue; }
    void setMass(float mass);
    /// Each step the velocity is divided by (1 + step × drag). Defaults to 0.
    float drag() const { return dragValue; }
    void setDrag(float drag);
    /// The same for the spin. Defaults to 0.05.
    float angularDrag() const { return angularDragValue; }
    void setAngularDrag(float drag);
    /// Contacts never turn the body; its rotation may still be written.
    bool freezeRotation() const { return frozenRotation; }

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// The solver's body; nullptr before the component is created.
    physics::Body* native() const { return body; }

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    virtual physics::BodyType bodyKind() const = 0;
    virtual float gravityFactor() const = 0;
    /// Writes every setting to the solver's body.
    void Apply();
    /// Puts the body where the object is, now.
    void Teleport();

    float massValue = 1;
    float dragValue = 0;
    float angularDragValue = 0.05f;
    bool frozenRotation = false;

private:
    friend class PhysicsWorld;
    void Release();

    physics::Body* body = nullptr;
    Ref<PhysicsWorld> world;
    std::uint64_t syncedVersion = 0;
    glm::vec2 syncedPosition{0};
    float syncedAngle = 0;
};

}  // namespace engine
