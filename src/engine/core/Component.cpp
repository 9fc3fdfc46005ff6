/*
 * Moves a component between its enabled and disabled states and passes collision and trigger
 * events to its hooks. setEnabled compares the wanted state with enabledState, which records what
 * the hooks were last told, and registers a change with the engine before it calls the hook. The
 * hooks run through Guard, so what they throw reaches the caller only for a content fault during a
 * scene build.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineRunner.h"

namespace engine {
namespace {
/// Runs a hook; what it throws is logged and ends only that call, except a fault in the content
/// while a scene is being built, which fails the load as any other content fault does.
template <class F>
void Guard(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (const ContentError&) {
        if (Engine::Exists() && Engine::Get().isBuildingScene())
            throw;
        Log::Exception(std::current_exception(), c.typeName() + "." + hook);
    } catch (...) {
        Log::Exception(std::current_exception(), c.typeName() + "." + hook);
    }
}
}  // namespace

void Component::setEnabled(bool enabled) {
    isEnabled = enabled;
    if (destroying || !owner || owner->IsTemplate())
        return;
    const bool active = owner->activeInHierarchy() && !owner->IsBeingDestroyed();
    // Created runs on the first activation even when the component is being disabled:
    // setEnabled(false) on a fresh one runs Created but not Enabled. The flag is set before the
    // hook, so a nested setEnabled cannot run it twice.
    if (active && !created) {
        created = true;
        Guard(*this, "Created", [this] { Created(); });
        if (destroying || !IsAlive())
            return;
    }
    // Reads isEnabled rather than the argument, because Created may itself have called setEnabled.
    const bool should = isEnabled && owner->activeInHierarchy() && !destroying;
    if (should && !enabledState) {
        // Set before the hook, so a nested setEnabled compares against the new state.
        enabledState = true;
        Engine::Get().OnEnabled(*this);
        Guard(*this, "Enabled", [this] { Enabled(); });
    } else if (!should && enabledState) {
        enabledState = false;
        Engine::Get().OnDisabled(*this);
        Guard(*this, "Disabled", [this] { Disabled(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Get().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    RoutineHandle h = handle;
    h.Stop();
}

void Component::StopAllRoutines() {
    Engine::Get().routines().StopAll(*this);
}

std::string Component::typeName() const {
    return ComponentTypes::Shared().NameOf(*this);
}

// Phase 0 means began, 1 means stayed and any other value means ended.
void Hooks::Collision(Component& c, int phase, const engine::Collision& collision) {
    if (!c.enabledState)
        return;
    Guard(c, "Collision", [&] {
        if (phase == 0)
            c.CollisionBegan(collision);
        else if (phase == 1)
            c.CollisionStayed(collision);
        else
            c.CollisionEnded(collision);
    });
}

void Hooks::Trigger(Component& c, bool began, Collider& other) {
    if (!c.enabledState)
        return;
    Guard(c, "Trigger", [&] {
        if (began)
            c.TriggerBegan(other);
        else
            c.TriggerEnded(other);
    });
}

}  // namespace engine
