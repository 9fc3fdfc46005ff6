#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "foundation/reflection/TypeName.h"

namespace Tavik::detail {

/// The per-type lock of the singleton bases: re-entrant, so that making one singleton may use
/// another and a singleton's own creation may read its own instance.
template <class T>
std::recursive_mutex& SyncRoot() {
    static std::recursive_mutex lock;
    return lock;
}

/// Finds the one live component of type T on an active object of the loaded scenes, or makes a new
/// object named "_" and the class name carrying one. Found components are adopted as they are;
/// a made object is kept across scene loads when `keep` is set.
template <class T>
T& FindOrCreateSingleton(engine::Ref<T>& held, bool keep, std::string_view tag) {
    if (held)
        return *held;
    std::lock_guard<std::recursive_mutex> guard(SyncRoot<T>());
    if (held)
        return *held;
    T* found = engine::FindObjectOfType<T>();
    if (engine::FindObjectsOfType<T>().size() > 1) {
        engine::Log::Error(std::string(tag) +
                           " Something went really wrong  - there should never be more than 1 singleton! Reopening "
                           "the scene might fix it.");
        held = found;
        return *held;
    }
    if (found) {
        held = found;
        return *held;
    }
    engine::Engine& engine = engine::Engine::Get();
    engine::Object& object = engine.activeScene().CreateObject("_" + ShortTypeName<T>());
    if (keep)
        engine.KeepAcrossLoads(object);
    T& created = object.AddComponent<T>();
    // The component's own creation may already have read the instance; either way it is this one.
    held = &created;
    return created;
}

}  // namespace Tavik::detail
