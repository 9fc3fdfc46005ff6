#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"
#include "engine/physics/World.h"

namespace engine {

class Collider;
class Component;
class Engine;
class PhysicsBody;

/// The physics of the running engine: one solver world that the body and collider components fill,
/// stepped at the engine's solver stage. It is made when the first body or collider is created or
/// the first query is made, and belongs to the engine that exists then; a new engine gets a new one.
///
/// Each step: bodies whose objects were moved, turned or re-parented since the last step are
/// teleported there, colliders take up their objects' sizes, layers and places; the solver runs;
/// objects take up their bodies' places; then contacts are delivered to the components of both
/// sides, in order of impact. Queries first bring everything up to date the same way.
class PhysicsWorld final : public Tracked {
public:
    /// The world of the running engine; throws `std::logic_error` when no engine exists.
    static PhysicsWorld& Get();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    physics::World& solver() { return world; }
    /// Brings bodies and colliders up to date with their objects.
    void Sync();
    /// The collider component that made a solver shape.
    Collider* Find(const physics::Shape* shape) const;

    // For the components.
    void Add(PhysicsBody& body);
    /// With `reattach`, the body's colliders join the next body up or stand alone.
    void Remove(PhysicsBody& body, bool reattach);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Places, sizes and attaches one collider now.
    void Update(Collider& collider);

private:
    void Step();
    void FollowBodies();
    void Deliver(const physics::ContactEvent& e);
    void Detach(Collider& collider);

    physics::World world;
    Ref<Engine> engine;
    std::vector<PhysicsBody*> bodies;
    std::vector<Collider*> colliders;
    std::unordered_map<const physics::Shape*, Collider*> owners;
    // Room kept from step to step, so that a step on a resting board allocates nothing.
    std::vector<Collider*> updating;
    std::vector<Component*> found;
    std::vector<Ref<Component>> targets;
};

}  // namespace engine
