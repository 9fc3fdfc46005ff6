#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::physics {

class Shape;
class World;

enum class BodyType {
    Dynamic,    ///< moved by the solver: forces, contacts, gravity
    Kinematic,  ///< moved only by its velocity and by teleports; pushes dynamic bodies, is never pushed
    Static,     ///< never moves by itself
};

/// How `Body::AddForce` reads its vector.
enum class ForceMode {
    Force,           ///< continuous force over the next step (mass × distance / s²)
    Acceleration,    ///< continuous acceleration over the next step, whatever the mass
    Impulse,         ///< sudden change of momentum at the start of the next step
    VelocityChange,  ///< sudden change of velocity at the start of the next step, whatever the mass
};

/// A rigid body of the world's XY plane: a position, an angle and a velocity, with shapes attached.
/// Made and destroyed by its `World`, which owns it; a reference stays valid until `World::DestroyBody`.
///
/// Everything set here acts at once, except forces and impulses: `AddForce` only queues them, and they
/// act at the start of the next solver step. A velocity written in between therefore does not erase an
/// impulse given before it.
class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    World& world() const { return *owner; }

    BodyType type() const { return bodyType; }
    /// Changing the type ends the body's contacts; touching pairs begin again at the next step.
    void setType(BodyType type);

    glm::vec2 position() const;
    /// A teleport: the body is put there without sweeping the way between.
    void setPosition(glm::vec2 position);
    /// In radians, counter-clockwise.
    float angle() const;
    void setAngle(float radians);

    /// The velocity the body had at the end of the last step, or the last one written since.
    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 velocity);
    /// In radians per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float radiansPerSecond);

    /// Used by dynamic bodies only. A mass of zero or less is taken as a small positive mass.
    float mass() const { return bodyMass; }
    void setMass(float mass);
    /// Linear damping: each step the velocity is divided by (1 + step × drag).
    float drag() const;
    void setDrag(float drag);
    float angularDrag() const;
    void setAngularDrag(float drag);
    float gravityScale() const;
    void setGravityScale(float scale);
    /// A body with a fixed rotation never turns by contacts; its angle may still be written.
    bool fixedRotation() const;
    void setFixedRotation(bool fixed);

    /// A body that is not simulated neither moves nor touches anything, and rays and overlaps miss
    /// its shapes. Switching it off ends its contacts.
    bool simulated() const;
    void setSimulated(bool simulated);

    /// A sleeping body costs nothing until something touches it, pushes it or writes its velocity.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    /// Queues a force or an impulse through the body's centre of mass for the next step. Ignored by
    /// kinematic and static bodies. Forces queued for one step add up.
    void AddForce(glm::vec2 force, ForceMode mode = ForceMode::Force);

    /// Adds a circle shape whose centre is `offset` in the body's own axes.
    Shape& AddCircle(float radius, glm::vec2 offset = {});
    /// Adds a box shape of the given full size, centred on `offset` in the body's own axes.
    Shape& AddBox(glm::vec2 size, glm::vec2 offset = {});
    /// Removes and destroys one of this body's shapes; its contacts end.
    void RemoveShape(Shape& shape);
    const std::vector<std::unique_ptr<Shape>>& shapes() const { return attached; }

    /// The solver's side of the body; private to the physics sources.
    struct Native;
    Native& native() const { return *state; }

private:
    friend class World;
    friend class Shape;
    Body(World& world, BodyType type, glm::vec2 position, float angle);
    void ApplyMass();

    World* owner;
    BodyType bodyType;
    float bodyMass = 1;
    std::unique_ptr<Native> state;
    std::vector<std::unique_ptr<Shape>> attached;
};

}  // namespace engine::physics
