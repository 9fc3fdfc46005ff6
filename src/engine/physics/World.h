#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/Body.h"
#include "engine/physics/Shape.h"

namespace engine::physics {

/// One bit per layer, bit n for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};
inline constexpr int layerCount = 32;

/// What a contact event says about the pair of shapes `a` and `b`.
struct ContactEvent {
    enum class Phase { Begin, Stay, End };
    Phase phase = Phase::Begin;
    bool trigger = false;  ///< at least one of the two is a trigger; then there is no point or normal
    /// The two shapes. At an end, a shape that has been destroyed since is null (the other is not).
    Shape* a = nullptr;
    Shape* b = nullptr;
    glm::vec2 point{0};             ///< where they touch (the middle of the touching points)
    glm::vec2 normal{0};            ///< unit vector pointing from a towards b
    glm::vec2 relativeVelocity{0};  ///< velocity of a minus velocity of b at the point, as they met
};

struct RayHit {
    Shape* shape = nullptr;
    glm::vec2 point{0};
    glm::vec2 normal{0};  ///< the surface normal at the point, facing the ray's start
    float distance = 0;   ///< from the ray's start to the point
};

/// The physics of one scene: bodies and shapes moving in the XY plane, stepped at a fixed rate.
///
/// `Step` runs one solver step of `step` seconds, then reports what touched, in the order in which
/// it happened: contacts found at the start of the step first (those whose bodies met earliest
/// first), then those met during the step, by time of impact. Fast bodies are swept, so a body that
/// crosses a whole shape within one step still meets it. Events are delivered after the solver
/// has finished, so a listener may change, create and destroy bodies freely; events that name a
/// shape destroyed by an earlier listener are dropped (ends are kept, with that side null).
class World {
public:
    static constexpr float step = 1.0f / 60.0f;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Defaults to (0, -9.81).
    glm::vec2 gravity() const;
    void setGravity(glm::vec2 gravity);

    Body& CreateBody(BodyType type, glm::vec2 position = {}, float angle = 0);
    /// Destroys the body and its shapes now; their contacts end (reported at the next step).
    /// Not allowed during `Step` itself, but allowed from a contact listener.
    void DestroyBody(Body& body);

    /// One fixed step. Throws std::logic_error when called from inside a step.
    void Step();
    /// Number of steps run so far.
    std::uint64_t stepCount() const;

    /// Receives every contact event after each step. Begin and end are reported once a pair;
    /// stay is reported once a step for each pair that touched before the step and still does.
    void setContactListener(std::function<void(const ContactEvent&)> listener);
    /// Runs in each step after the solver and before the contact events: the place to bring what
    /// follows the bodies up to date, so that listeners see where things are.
    void setSolvedListener(std::function<void()> listener);

    /// Whether shapes of layers a and b touch each other (all pairs do at first). Pairs that
    /// stop touching end their contacts at the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    /// The nearest enabled shape of the mask that the ray enters within maxDistance. A shape
    /// that holds the ray's start is not hit. The direction need not be of unit length; a zero
    /// direction hits nothing.
    std::optional<RayHit> Raycast(glm::vec2 origin, glm::vec2 direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask mask = allLayers) const;
    /// Every shape that `Raycast` could hit along the ray, nearest first.
    std::vector<RayHit> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                   float maxDistance = std::numeric_limits<float>::infinity(),
                                   LayerMask mask = allLayers) const;
    /// Every enabled shape of the mask that overlaps the circle, in order of `Shape::id`.
    std::vector<Shape*> OverlapCircle(glm::vec2 centre, float radius, LayerMask mask = allLayers) const;

    /// The solver's side of the world; private to the physics sources.
    struct Native;
    Native& native() const { return *state; }

private:
    std::unique_ptr<Native> state;
};

}  // namespace engine::physics
