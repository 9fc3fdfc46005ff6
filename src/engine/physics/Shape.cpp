/*
 * Keeps a Box2D fixture in line with a shape's settings. Rebuild destroys the fixture and makes a
 * new one, which ends its contacts; it serves construction, enabling and trigger changes. Reshape
 * edits the geometry in place for a new size or offset. A disabled shape has no fixture, so its
 * setters store values that Rebuild picks up later.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/physics/Native.h"

namespace engine::physics {
namespace {

std::uint64_t nextSerial = 1;
constexpr float friction = 0.4f;

glm::vec2 Sanitised(ShapeKind shape, glm::vec2 extent) {
    // A box's limit is doubled because its extent is a full width: a size of zero still gives a
    // half width of one slop.
    const float least = shape == ShapeKind::Circle ? b2_linearSlop : 2 * b2_linearSlop;
    return {std::max(extent.x, least), std::max(extent.y, least)};
}

}  // namespace

Shape::Shape(Body& body, ShapeKind shape, glm::vec2 extent, glm::vec2 offset)
    : owner(&body),
      shapeKind(shape),
      serial(nextSerial++),
      extent(Sanitised(shape, extent)),
      centre(offset),
      state(std::make_unique<Native>()) {
    // Contact records name shapes by serial and are resolved through this map; World::DestroyBody
    // takes the entry out.
    body.world().native().live[serial] = this;
    Rebuild();
}

Shape::~Shape() = default;

void Shape::setRadius(float radius) {
    extent = Sanitised(shapeKind, glm::vec2(radius));
    Reshape();
}

void Shape::setSize(glm::vec2 size) {
    extent = Sanitised(shapeKind, size);
    Reshape();
}

void Shape::setOffset(glm::vec2 offset) {
    centre = offset;
    Reshape();
}

void Shape::setEnabled(bool enabled) {
    if (enabled == isEnabled)
        return;
    isEnabled = enabled;
    Rebuild();
}

void Shape::setTrigger(bool isTrigger) {
    if (isTrigger == trigger)
        return;
    trigger = isTrigger;
    Rebuild();
    // Rebuild applies the mass just when it drops a fixture, so a disabled shape relies on this
    // call.
    owner->ApplyMass();
}

void Shape::setLayer(int layer) {
    if (layer < 0 || layer >= layerCount)
        throw std::out_of_range("physics layer out of range: " + std::to_string(layer));
    if (layer == layerIndex)
        return;
    layerIndex = layer;
    if (state->fixture) {
        state->fixture->Refilter();
        owner->world().native().Retouch(*owner);
    }
}

void Shape::Rebuild() {
    // A fresh solver shape: its old contacts end now, and the new one finds its pairs at the next step.
    b2Body* body = owner->native().body;
    if (state->fixture) {
        body->DestroyFixture(state->fixture);
        state->fixture = nullptr;
        owner->ApplyMass();  // the solver forgets the mass when a shape goes
    }
    if (!isEnabled)
        return;
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (shapeKind == ShapeKind::Circle) {
        circle.m_radius = extent.x;
        circle.m_p = ToNative(centre);
        def.shape = &circle;
    } else {
        box.SetAsBox(0.5f * extent.x, 0.5f * extent.y, ToNative(centre), 0.0f);
        def.shape = &box;
    }
    // With zero density, Box2D leaves the body's mass alone when the fixture is created.
    def.density = 0;  // the body's mass is set as a whole
    def.friction = friction;
    def.isSensor = trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    state->fixture = body->CreateFixture(&def);
}

void Shape::Reshape() {
    // The shape changes in place, so that contacts carry on rather than end and begin again.
    owner->ApplyMass();
    if (!state->fixture)
        return;
    b2Shape* shape = state->fixture->GetShape();
    if (shapeKind == ShapeKind::Circle) {
        auto* circle = static_cast<b2CircleShape*>(shape);
        circle->m_radius = extent.x;
        circle->m_p = ToNative(centre);
    } else {
        static_cast<b2PolygonShape*>(shape)->SetAsBox(0.5f * extent.x, 0.5f * extent.y, ToNative(centre), 0.0f);
    }
    owner->world().native().Retouch(*owner);
    // Box2D does not update contacts between sleeping bodies, so the body must wake to feel its
    // new shape.
    if (owner->type() != BodyType::Static)
        owner->native().body->SetAwake(true);
}

}  // namespace engine::physics
