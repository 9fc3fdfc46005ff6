#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;

/// Base of the collider components: the shape that touches, that rays hit and that overlaps find.
/// A collider belongs to the nearest body on its object or above it; one with no body above stands
/// alone and never moves by itself (it still follows its object).
///
/// The collider is in the physics while it is active and enabled. It sits in its object's XY plane:
/// it takes up the object's place, scale and layer at every step and query. Its contacts are
/// delivered to the components of its own object and, when the body is on another object, to those
/// of the body's object too; an end is delivered only while the other side still exists.
class Collider : public Component {
public:
    ~Collider() override;

    void Describe(Fields& fields) override;

    /// A trigger touches without pushing and reports `TriggerBegan` and `TriggerEnded` instead of
    /// collisions.
    bool isTrigger() const { return trigger; }
    void setIsTrigger(bool trigger);

    /// The body this collider belongs to, or nullptr for one that stands alone.
    PhysicsBody* attachedBody() const { return attached.TryGet(); }
    /// The solver's shape; nullptr before the component is created.
    physics::Shape* native() const { return shape; }

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    virtual physics::ShapeKind shapeKind() const = 0;
    /// The shape's centre in the object's own axes.
    virtual glm::vec3 localCenter() const = 0;
    /// In world units: the radius (in x) of a circle, the full width and height of a box.
    virtual glm::vec2 worldExtent() const = 0;
    /// Settings changed: the solver's shape follows at once.
    void Changed();

private:
    friend class PhysicsWorld;
    void Release();

    bool trigger = false;
    physics::Shape* shape = nullptr;
    physics::Body* ownBody = nullptr;  // the body of a collider that stands alone
    Ref<PhysicsBody> attached;
    Ref<PhysicsWorld> world;
};

/// A sphere served by a circle in the XY plane: its radius times the largest of the object's scales.
class SphereCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    const glm::vec3& center() const { return centre; }
    void setCenter(const glm::vec3& center);
    float radius() const { return size; }
    void setRadius(float radius);

protected:
    physics::ShapeKind shapeKind() const override { return physics::ShapeKind::Circle; }
    glm::vec3 localCenter() const override { return centre; }
    glm::vec2 worldExtent() const override;

private:
    glm::vec3 centre{0};
    float size = 0.5f;
};

/// A circle: its radius times the larger of the object's x and y scales.
class CircleCollider2D : public Collider {
public:
    void Describe(Fields& fields) override;

    glm::vec2 offset() const { return shift; }
    void setOffset(glm::vec2 offset);
    float radius() const { return size; }
    void setRadius(float radius);

protected:
    physics::ShapeKind shapeKind() const override { return physics::ShapeKind::Circle; }
    glm::vec3 localCenter() const override { return {shift, 0}; }
    glm::vec2 worldExtent() const override;

private:
    glm::vec2 shift{0};
    float size = 0.5f;
};

/// A box served by a rectangle in the XY plane, square to its body (or, standing alone, to its
/// object); its depth is ignored.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    const glm::vec3& center() const { return centre; }
    void setCenter(const glm::vec3& center);
    const glm::vec3& size() const { return extent; }
    void setSize(const glm::vec3& size);

protected:
    physics::ShapeKind shapeKind() const override { return physics::ShapeKind::Box; }
    glm::vec3 localCenter() const override { return centre; }
    glm::vec2 worldExtent() const override;

private:
    glm::vec3 centre{0};
    glm::vec3 extent{1};
};

}  // namespace engine
