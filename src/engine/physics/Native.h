#pragma once

// The solver's side of bodies, shapes and the world. Only the physics sources include this
// header; nothing outside them sees the solver library.

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>
#include <glm/geometric.hpp>

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"
#include "engine/physics/World.h"

namespace engine::physics {

inline b2Vec2 ToNative(glm::vec2 v) {
    return {v.x, v.y};
}
inline glm::vec2 FromNative(b2Vec2 v) {
    return {v.x, v.y};
}

struct Body::Native {
    b2Body* body = nullptr;
    glm::vec2 force{0};         // continuous force queued for the next step
    glm::vec2 impulse{0};       // sudden impulse queued for the next step
    glm::vec2 lastVelocity{0};  // the velocity the body moved with during the last step
};

struct Shape::Native {
    b2Fixture* fixture = nullptr;  // none while the shape is disabled
};

struct World::Native : b2ContactListener, b2ContactFilter {
    // Where the world is within a step; contacts recorded in each stage are ordered differently.
    enum class Stage {
        Between,  // outside any step: ends caused by removals and changes
        Start,    // pairs found touching at the start of a step: ordered by when they met
        Solve,    // pairs met during the step: by time of impact, then by when they met
    };

    struct Record {
        ContactEvent::Phase phase;
        bool trigger;
        std::uint64_t a, b;
        glm::vec2 point, normal, relativeVelocity;
        int batch;            // within Solve: the pairs met at one instant of the step share a batch
        float key;            // minus how long ago the pair met, found from its overlap and its speed of approach
        std::uint32_t order;  // within its list: the order in which it was recorded
    };

    explicit Native(World& world);

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    void Note(b2Contact* contact, ContactEvent::Phase phase);
    void ApplyQueuedForces();
    void ChooseSweptBodies();
    void RecordStays();
    void Dispatch(const std::vector<Record>& events);
    // Asks the solver to look for new touching pairs before the next step.
    void Retouch(Body& body);
    Shape* Find(std::uint64_t id) const;

    World& owner;
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::array<LayerMask, layerCount> touches;  // bit b of entry a: layers a and b touch
    std::vector<std::unique_ptr<Body>> bodies;  // in order of creation
    std::unordered_map<std::uint64_t, Shape*> live;
    std::function<void(const ContactEvent&)> listener;
    std::function<void()> solvedListener;
    std::uint64_t steps = 0;
    bool stepping = false;
    Stage stage = Stage::Between;
    int batch = 0;
    bool solved = false;  // the solver has acted since the last record: the next one starts a batch
    std::vector<Record> between, start, solve, stays;
    std::vector<Record> dispatching;   // a step's events in the order they are delivered
    std::vector<std::uint64_t> begun;  // pairs that began touching this step, sorted; keeps its room
};

}  // namespace engine::physics
