#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Tracked.h"

namespace engine {

class Object;
struct Collision;
class Collider;
struct HookCalls;
namespace detail {
struct Cloner;
}

/// Base of every component. A component lives on one scene object, which owns it. The engine calls
/// its hooks in the frame order of the loop; an exception thrown by a hook is logged and ends only
/// that call.
///
/// `Created` and `Enabled` run inside the call that adds or copies the component, after its
/// authored fields are set; for an object that is inactive, they wait for its first activation.
/// `Started` runs once, before the component's first `Frame`. `Destroyed` runs only for a component
/// whose `Created` ran.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    /// The one list of what content may set. Overrides call the base first.
    virtual void Describe(Fields& fields) { fields("enabled", isEnabled); }

    Object& object() const { return *owner; }
    bool enabled() const { return isEnabled; }
    /// Runs `Enabled` or `Disabled` when that changes whether the component is active and enabled.
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return enabledState; }

    /// Starts a routine owned by this component. Its first step runs inside this call. It ends when
    /// it returns, when stopped, or when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    /// The component's type name as content writes it (for messages).
    std::string typeName() const;

protected:
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Disabled() {}
    virtual void Started() {}
    virtual void Frame() {}
    virtual void LateFrame() {}
    virtual void PhysicsStep() {}
    virtual void Destroyed() {}
    /// The application was paused (minimised) or resumed.
    virtual void ApplicationPaused(bool paused) { (void)paused; }
    virtual void ApplicationQuitting() {}
    virtual void CollisionBegan(const Collision& collision) { (void)collision; }
    virtual void CollisionStayed(const Collision& collision) { (void)collision; }
    virtual void CollisionEnded(const Collision& collision) { (void)collision; }
    virtual void TriggerBegan(Collider& other) { (void)other; }
    virtual void TriggerEnded(Collider& other) { (void)other; }

private:
    friend class Object;
    friend class Scene;
    friend class Engine;
    friend struct Hooks;
    friend struct HookCalls;
    friend struct detail::Cloner;

    Object* owner = nullptr;
    bool isEnabled = true;
    bool enabledState = false;  // Enabled ran and Disabled has not since
    bool created = false;
    bool started = false;
    bool destroying = false;
};

/// The engine's entry to the protected hooks, for the subsystems of the engine that deliver them
/// (physics contacts, for one). Not for game code.
struct Hooks {
    static void Collision(Component& c, int phase, const engine::Collision& collision);
    static void Trigger(Component& c, bool began, Collider& other);
};

}  // namespace engine
