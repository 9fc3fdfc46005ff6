/*
 * Joins the body and collider components to the solver world, in both directions. Sync carries
 * object transforms and collider settings into the solver; FollowBodies carries the solver's
 * motion back to the objects. Step only syncs and runs the solver, which calls FollowBodies and
 * Deliver back through the listeners set in the constructor. Components hold raw pointers to
 * solver parts, so creating and destroying those parts goes hand in hand with setting and clearing
 * the pointers.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Placement.h"

namespace engine {
namespace {

std::unique_ptr<PhysicsWorld>& Slot() {
    static std::unique_ptr<PhysicsWorld> slot;
    return slot;
}

// Sizes and offsets are worked out from transforms at every step; rounding must not count as a change.
bool Near(float a, float b) {
    // The tolerance grows with the values: 100 and 100.001 count as equal (about 0.002 is
    // allowed), while 0 and 0.001 do not (about 0.00001 is allowed).
    return std::abs(a - b) <= 1.0e-5f * (1 + std::abs(a) + std::abs(b));
}
bool Near(glm::vec2 a, glm::vec2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    Engine& engine = Engine::Get();
    auto& slot = Slot();
    if (!slot || slot->engine.TryGet() != &engine) {
        // The old world is destroyed before the new one is built; assigning alone would have both
        // alive for a while.
        slot.reset();
        slot = std::make_unique<PhysicsWorld>(engine);
    }
    return *slot;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine(&engine) {
    world.setContactListener([this](const physics::ContactEvent& e) { Deliver(e); });
    world.setSolvedListener([this] { FollowBodies(); });
    engine.AddStage(Stage::Solver, Callback<>(this, &PhysicsWorld::Step));
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (only while an engine tears down) forget their solver parts.
    for (PhysicsBody* b : bodies)
        b->body = nullptr;
    for (Collider* c : colliders) {
        c->shape = nullptr;
        c->ownBody = nullptr;
    }
}

void PhysicsWorld::Step() {
    Sync();
    world.Step();
}

void PhysicsWorld::Sync() {
    // Comparing versions finds moved objects without reading their transforms. Bodies that are not
    // active are left out, as Enabled teleports them.
    for (PhysicsBody* b : bodies)
        if (b->body && b->isActiveAndEnabled() && b->object().transformVersion() != b->syncedVersion)
            b->Teleport();
    // A copy, as an update may add or remove colliders; a sync from inside one makes its own.
    std::vector<Collider*> list = std::move(updating);
    list.assign(colliders.begin(), colliders.end());
    for (Collider* c : list)
        Update(*c);
    list.clear();
    updating = std::move(list);
}

void PhysicsWorld::FollowBodies() {
    for (PhysicsBody* b : bodies) {
        if (!b->body || !b->isActiveAndEnabled() || b->body->type() == physics::BodyType::Static)
            continue;
        const glm::vec2 p = b->body->position();
        const float angle = b->body->angle();
        // A body at rest leaves its object unwritten, so the object's transform version does not
        // change.
        if (p == b->syncedPosition && angle == b->syncedAngle)
            continue;
        Object& o = b->object();
        o.setPosition({p.x, p.y, o.position().z});
        // Only the change of angle is applied, about the world's z axis, so a tilt about other
        // axes survives. With 0.5 synced and the body now at 0.7, the object turns by 0.2 radians.
        if (angle != b->syncedAngle)
            o.setRotation(glm::angleAxis(angle - b->syncedAngle, glm::vec3(0, 0, 1)) * o.rotation());
        b->syncedPosition = p;
        b->syncedAngle = angle;
        // Read after the writes above; otherwise the next Sync would take them for a move by
        // someone else and teleport the body.
        b->syncedVersion = o.transformVersion();
    }
}

Collider* PhysicsWorld::Find(const physics::Shape* shape) const {
    auto it = owners.find(shape);
    return it == owners.end() ? nullptr : it->second;
}

void PhysicsWorld::Add(PhysicsBody& body) {
    bodies.push_back(&body);
    // Colliders at or below the new body may have waited for it or stood alone until now.
    for (Collider* c : std::vector<Collider*>(colliders))
        if (&c->object() == &body.object() || c->object().IsChildOf(body.object()))
            Update(*c);
}

// Colliders are detached while the solver body still exists, because Detach removes their shapes
// from it. They are gathered first and updated only at the end, once the body is out of the list.
// A second call for the same body finds nothing left to do.
void PhysicsWorld::Remove(PhysicsBody& body, bool reattach) {
    std::vector<Collider*> moved;
    for (Collider* c : colliders) {
        if (c->attached.TryGet() == &body) {
            Detach(*c);
            moved.push_back(c);
        }
    }
    if (body.body)
        world.DestroyBody(*body.body);
    // Cleared before any reattaching, so that Update cannot put a collider on the destroyed solver
    // body.
    body.body = nullptr;
    std::erase(bodies, &body);
    // Colliders that stay behind belong to the next body up, or stand alone.
    if (reattach)
        for (Collider* c : moved)
            Update(*c);
}

void PhysicsWorld::Add(Collider& collider) {
    colliders.push_back(&collider);
    Update(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Detach(collider);
    std::erase(colliders, &collider);
}

// A body made for this collider alone is destroyed whole, while a shared one loses just this
// shape. The lookup entry goes first, so Find cannot return the collider for a shape that is gone.
// Without a shape this only clears the pointers.
void PhysicsWorld::Detach(Collider& c) {
    if (c.shape) {
        owners.erase(c.shape);
        if (c.ownBody)
            world.DestroyBody(*c.ownBody);
        else
            c.shape->body().RemoveShape(*c.shape);
    }
    c.shape = nullptr;
    c.ownBody = nullptr;
    c.attached = nullptr;
}

// Brings one collider in line with its object: picks the body it belongs to, drops a shape that
// sits on the wrong one, makes a shape if there is none, then writes whatever differs. It can be
// repeated freely, which Sync relies on.
void PhysicsWorld::Update(Collider& c) {
    Object& o = c.object();
    if (o.IsBeingDestroyed()) {
        if (c.shape)
            c.shape->setEnabled(false);
        return;
    }
    PhysicsBody* target = o.GetComponentInParent<PhysicsBody>();
    if (target && !target->body) {
        Detach(c);  // the body is not made yet; the collider joins it when it is
        return;
    }
    const bool alone = target == nullptr;
    // `attached` reads null both for a collider that stands alone and for one whose body component
    // is gone. The check of `ownBody` tells them apart: with no target but no body of its own
    // either, the shape must be made anew.
    if (c.shape && (c.attached.TryGet() != target || alone != (c.ownBody != nullptr)))
        Detach(c);

    const glm::vec2 extent = c.worldExtent();
    if (!c.shape) {
        physics::Body* host;
        if (alone) {
            c.ownBody = &world.CreateBody(physics::BodyType::Static, Flat(o.position()), AngleAboutZ(o.rotation()));
            host = c.ownBody;
        } else {
            host = target->body;
        }
        c.shape = c.shapeKind() == physics::ShapeKind::Circle ? &host->AddCircle(extent.x) : &host->AddBox(extent);
        c.attached = target;
        owners[c.shape] = &c;
    }

    physics::Shape& shape = *c.shape;
    Object& frame = alone ? o : target->object();
    if (alone) {
        const glm::vec2 p = Flat(o.position());
        const float angle = AngleAboutZ(o.rotation());
        // This static body is not in `bodies`, so Sync's teleport loop never reaches it and it has
        // to follow its object here.
        if (c.ownBody->position() != p)
            c.ownBody->setPosition(p);
        if (c.ownBody->angle() != angle)
            c.ownBody->setAngle(angle);
    }
    // The centre is taken relative to the frame and turned back by the frame's angle. For a frame
    // at (2, 1) turned by 90 degrees and a centre at (2, 4), the difference (0, 3) becomes the
    // offset (3, 0).
    const glm::vec2 offset =
        Turned(Flat(o.TransformPoint(c.localCenter())) - Flat(frame.position()), -AngleAboutZ(frame.rotation()));
    if (!Near(offset, shape.offset()))
        shape.setOffset(offset);
    if (shape.kind() == physics::ShapeKind::Circle) {
        if (!Near(extent.x, shape.radius()))
            shape.setRadius(extent.x);
    } else if (!Near(extent, shape.size())) {
        shape.setSize(extent);
    }
    shape.setLayer(o.layer());
    shape.setTrigger(c.trigger);
    shape.setEnabled(c.isActiveAndEnabled());
}

void PhysicsWorld::Deliver(const physics::ContactEvent& e) {
    Collider* a = Find(e.a);
    Collider* b = Find(e.b);
    if (!a || !b)
        return;  // an end whose other side is gone: nobody is left to tell about it
    // A hook may destroy either collider, so both are watched through references that are checked
    // before each call.
    const Ref<Collider> ra(a), rb(b);
    const int phase = static_cast<int>(e.phase);
    // The lists keep their room from contact to contact; a delivery from inside a hook makes its own.
    std::vector<Component*> components = std::move(found);
    std::vector<Ref<Component>> told = std::move(targets);
    auto tell = [&](Collider& self, Collider& other, glm::vec2 normal, glm::vec2 relative) {
        if (e.trigger && e.phase == physics::ContactEvent::Phase::Stay)
            return;
        self.object().GetComponents(components);
        // A collider on a child object reports to its own object's components and also to those of
        // the body's object; when both are the same object, its components are told once.
        if (PhysicsBody* body = self.attachedBody(); body && &body->object() != &self.object())
            body->object().GetComponents(components, true);
        // Hooks can destroy components further down the list, so raw pointers are exchanged for
        // references before the first call.
        told.assign(components.begin(), components.end());
        const Collision collision{&other, &self, glm::vec3(e.point, 0), glm::vec3(normal, 0), glm::vec3(relative, 0)};
        for (const Ref<Component>& target : told) {
            if (!target || !ra || !rb)
                continue;  // destroyed by an earlier hook
            if (e.trigger)
                Hooks::Trigger(*target, e.phase == physics::ContactEvent::Phase::Begin, other);
            else
                Hooks::Collision(*target, phase, collision);
        }
    };
    // The event's normal points from a to b and its velocity is a's minus b's, so each side gets
    // one of them negated. If a moves right at 3 into a resting b, a receives normal (-1, 0) and
    // velocity (3, 0), b receives (1, 0) and (-3, 0).
    tell(*a, *b, -e.normal, e.relativeVelocity);
    if (ra && rb)
        tell(*b, *a, e.normal, -e.relativeVelocity);
    components.clear();
    told.clear();
    found = std::move(components);
    targets = std::move(told);
}

}  // namespace engine
