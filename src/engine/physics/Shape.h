#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

namespace engine::physics {

class Body;

enum class ShapeKind { Circle, Box };

/// A shape attached to a `Body`: what touches, what rays hit and what overlaps find. Made by
/// `Body::AddCircle` or `Body::AddBox` and owned by its body.
///
/// A disabled shape touches nothing and is invisible to rays and overlaps; its contacts end at the
/// next step. A trigger touches without pushing and reports trigger events instead of collisions.
class Shape {
public:
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;
    ~Shape();

    Body& body() const { return *owner; }
    ShapeKind kind() const { return shapeKind; }
    /// A number that no other shape of the process ever gets; events and queries are ordered by it
    /// where nothing else decides.
    std::uint64_t id() const { return serial; }

    /// Circles only. A radius of zero or less is taken as a very small one.
    float radius() const { return extent.x; }
    void setRadius(float radius);
    /// Boxes only: the full width and height in the body's axes.
    glm::vec2 size() const { return extent; }
    void setSize(glm::vec2 size);
    /// The shape's centre in the body's own axes.
    glm::vec2 offset() const { return centre; }
    void setOffset(glm::vec2 offset);

    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);
    bool isTrigger() const { return trigger; }
    /// Switching between trigger and solid ends the shape's contacts.
    void setTrigger(bool trigger);
    /// 0 to 31; the world's layer matrix decides which layers touch.
    int layer() const { return layerIndex; }
    void setLayer(int layer);

    /// The solver's side of the shape; private to the physics sources.
    struct Native;
    Native& native() const { return *state; }

private:
    friend class Body;
    Shape(Body& body, ShapeKind shape, glm::vec2 extent, glm::vec2 offset);
    void Rebuild();
    void Reshape();

    Body* owner;
    ShapeKind shapeKind;
    std::uint64_t serial;
    glm::vec2 extent;
    glm::vec2 centre;
    bool isEnabled = true;
    bool trigger = false;
    int layerIndex = 0;
    std::unique_ptr<Native> state;
};

}  // namespace engine::physics
