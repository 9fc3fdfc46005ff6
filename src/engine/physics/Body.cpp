/*
 * Wraps one Box2D body and sets its mass data itself rather than leaving it to fixture densities.
 * Velocities, damping and flags pass straight to the solver's body, while forces and impulses
 * gather in the native state for the next step. Changes of type, rotation lock, mass or the set of
 * shapes end in `ApplyMass`, so that the body's own mass holds again afterwards. Teleports also
 * clear the stored contact impulses.
 */
#include "engine/physics/Body.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "engine/physics/Native.h"

namespace engine::physics {
namespace {

constexpr float smallestMass = 1.0e-3f;

// The solver starts each step from the impulses its contacts needed at the last one. After a
// teleport those belong to another place and would kick the body and its neighbours.
void ForgetContactImpulses(b2Body* body) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        b2Manifold* m = edge->contact->GetManifold();
        for (int i = 0; i < m->pointCount; ++i)
            m->points[i].normalImpulse = m->points[i].tangentImpulse = 0;
    }
}

}  // namespace

Body::Body(World& world, BodyType type, glm::vec2 position, float angle)
    : owner(&world), bodyType(type), state(std::make_unique<Native>()) {
    b2BodyDef def;
    def.type = type == BodyType::Dynamic     ? b2_dynamicBody
               : type == BodyType::Kinematic ? b2_kinematicBody
                                             : b2_staticBody;
    def.position = ToNative(position);
    def.angle = angle;
    def.angularDamping = 0.05f;
    // Leads from the solver's body back to this object. The address stays right because a `Body`
    // cannot be copied or moved.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    state->body = world.native().world.CreateBody(&def);
    ApplyMass();
}

// Defined here rather than in the header because the `unique_ptr` members need complete types to
// delete what they hold.
Body::~Body() = default;

void Body::setType(BodyType type) {
    if (type == bodyType)
        return;
    // Stored before `ApplyMass` runs, which reads it and returns early unless it is `Dynamic`. A
    // mass set while the body was kinematic or static takes effect here once it turns dynamic.
    bodyType = type;
    state->body->SetType(type == BodyType::Dynamic     ? b2_dynamicBody
                         : type == BodyType::Kinematic ? b2_kinematicBody
                                                       : b2_staticBody);
    ApplyMass();
}

glm::vec2 Body::position() const {
    return FromNative(state->body->GetPosition());
}

void Body::setPosition(glm::vec2 position) {
    state->body->SetTransform(ToNative(position), state->body->GetAngle());
    ForgetContactImpulses(state->body);
    // `SetTransform` does not wake a body, so a sleeping one would otherwise hang at its new place
    // without falling or colliding.
    if (bodyType != BodyType::Static)
        state->body->SetAwake(true);
}

float Body::angle() const {
    return state->body->GetAngle();
}

void Body::setAngle(float radians) {
    state->body->SetTransform(state->body->GetPosition(), radians);
    ForgetContactImpulses(state->body);
    if (bodyType != BodyType::Static)
        state->body->SetAwake(true);
}

glm::vec2 Body::velocity() const {
    return FromNative(state->body->GetLinearVelocity());
}
// Box2D ignores this for a static body, and wakes a sleeping one only when the velocity is not
// zero.
void Body::setVelocity(glm::vec2 velocity) {
    state->body->SetLinearVelocity(ToNative(velocity));
}
float Body::angularVelocity() const {
    return state->body->GetAngularVelocity();
}
void Body::setAngularVelocity(float radiansPerSecond) {
    state->body->SetAngularVelocity(radiansPerSecond);
}

// The floor matters because Box2D replaces a mass of zero or less with 1 kg: `setMass(0)` gives
// 0.001 here, not 1.
void Body::setMass(float mass) {
    bodyMass = mass > smallestMass ? mass : smallestMass;
    ApplyMass();
}

float Body::drag() const {
    return state->body->GetLinearDamping();
}
void Body::setDrag(float drag) {
    // A negative damping would make the divisor 1 + step × drag smaller than 1 and speed the body
    // up.
    state->body->SetLinearDamping(std::max(drag, 0.0f));
}
float Body::angularDrag() const {
    return state->body->GetAngularDamping();
}
void Body::setAngularDrag(float drag) {
    state->body->SetAngularDamping(std::max(drag, 0.0f));
}
float Body::gravityScale() const {
    return state->body->GetGravityScale();
}
void Body::setGravityScale(float scale) {
    state->body->SetGravityScale(scale);
}
bool Body::fixedRotation() const {
    return state->body->IsFixedRotation();
}

void Body::setFixedRotation(bool fixed) {
    state->body->SetFixedRotation(fixed);
    ApplyMass();  // the solver forgets the mass when the rotation is fixed or freed
}

bool Body::simulated() const {
    return state->body->IsEnabled();
}
void Body::setSimulated(bool simulated) {
    state->body->SetEnabled(simulated);
}
bool Body::IsSleeping() const {
    return !state->body->IsAwake();
}
void Body::Sleep() {
    state->body->SetAwake(false);
}
void Body::WakeUp() {
    state->body->SetAwake(true);
}

// Acceleration and velocity changes are turned into force and impulse with the mass at the time of
// the call: at mass 2, an acceleration of (0, 3) queues a force of (0, 6). A later `setMass` does
// not rescale what is already queued.
void Body::AddForce(glm::vec2 force, ForceMode mode) {
    if (bodyType != BodyType::Dynamic)
        return;
    switch (mode) {
        case ForceMode::Force: state->force += force; break;
        case ForceMode::Acceleration: state->force += force * bodyMass; break;
        case ForceMode::Impulse: state->impulse += force; break;
        case ForceMode::VelocityChange: state->impulse += force * bodyMass; break;
    }
}

// The list holds pointers, so the returned reference stays valid when the list grows; it ends with
// `RemoveShape` or the body.
Shape& Body::AddCircle(float radius, glm::vec2 offset) {
    attached.push_back(std::unique_ptr<Shape>(new Shape(*this, ShapeKind::Circle, glm::vec2(radius), offset)));
    ApplyMass();
    return *attached.back();
}

Shape& Body::AddBox(glm::vec2 size, glm::vec2 offset) {
    attached.push_back(std::unique_ptr<Shape>(new Shape(*this, ShapeKind::Box, size, offset)));
    ApplyMass();
    return *attached.back();
}

void Body::RemoveShape(Shape& shape) {
    auto it = std::find_if(attached.begin(), attached.end(), [&](const auto& c) { return c.get() == &shape; });
    if (it == attached.end())
        throw std::invalid_argument("the shape does not belong to this body");
    // Keeps the shape alive to the end of this method, as Box2D reports ended contacts from within
    // `DestroyFixture`. It leaves the list first, so that `ApplyMass` no longer counts it.
    std::unique_ptr<Shape> doomed = std::move(*it);
    attached.erase(it);
    if (doomed->native().fixture) {
        state->body->DestroyFixture(doomed->native().fixture);
        doomed->native().fixture = nullptr;
    }
    owner->native().live.erase(doomed->id());
    ApplyMass();
}

// Sums area, first moment and inertia over the solid shapes, then scales them to the body's mass.
// For mass 3 and one 2 × 1 box at offset (1, 0): the area is 2, the box's own inertia 2 × 5 / 12 =
// 0.833, and about the origin 0.833 + 2 × 1 = 2.833. The centre becomes (1, 0) and `I` 2.833 × 3 /
// 2 = 4.25.
void Body::ApplyMass() {
    if (bodyType != BodyType::Dynamic)
        return;
    // The mass is the body's own; its centre and its spread follow the solid shapes, as if
    // they were of one even density. Disabled shapes still count, so switching them keeps the
    // body's feel.
    float area = 0;
    glm::vec2 moment{0};
    float inertia = 0;  // about the body's origin, per unit of density
    for (const auto& c : attached) {
        if (c->isTrigger())
            continue;
        float a, own;
        if (c->kind() == ShapeKind::Circle) {
            const float r = c->radius();
            a = std::numbers::pi_v<float> * r * r;
            own = 0.5f * a * r * r;
        } else {
            const glm::vec2 s = c->size();
            a = s.x * s.y;
            own = a * (s.x * s.x + s.y * s.y) / 12.0f;
        }
        area += a;
        moment += a * c->offset();
        // The parallel axis theorem moves each shape's inertia from its own centre to the body's
        // origin, which is where Box2D expects `I` to be taken.
        inertia += own + a * glm::dot(c->offset(), c->offset());
    }
    b2MassData data;
    data.mass = bodyMass;
    if (area > 0) {
        data.center = ToNative(moment / area);
        data.I = inertia * bodyMass / area;
    } else {
        // Without solid shapes there is no area to divide by; the body gets the inertia of a disc
        // of radius 1 about its origin.
        data.center.SetZero();
        data.I = 0.5f * bodyMass;
    }
    state->body->SetMassData(&data);
}

}  // namespace engine::physics
