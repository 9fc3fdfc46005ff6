#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Object;

/// The functions that clip events may call by name, per component type. Each layer lists its
/// own in the same function that lists its components:
/// `events.Add<AnimationEndListener>("OnEnd", &AnimationEndListener::OnEnd)`.
/// A handler listed for a base class also serves the classes derived from it; list a name once
/// per class family.
class ClipEventRegistry {
public:
    template <class T>
    requires std::is_base_of_v<Component, T>
    void Add(std::string name, void (T::*method)()) {
        handlers[std::move(name)].push_back([method](Component& c, const ClipEvent&) {
            auto* t = dynamic_cast<T*>(&c);
            if (t)
                (t->*method)();
            return t != nullptr;
        });
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    void Add(std::string name, void (T::*method)(const ClipEvent&)) {
        handlers[std::move(name)].push_back([method](Component& c, const ClipEvent& e) {
            auto* t = dynamic_cast<T*>(&c);
            if (t)
                (t->*method)(e);
            return t != nullptr;
        });
    }

    /// Calls the event's function on every component of `object` that has it, in component order.
    /// A handler that throws is logged and the others still run. Returns how many ran.
    int Dispatch(Object& object, const ClipEvent& event) const;

    /// The process-wide list.
    static ClipEventRegistry& Shared();

private:
    using Handler = std::function<bool(Component&, const ClipEvent&)>;  // false: not of its type
    std::unordered_map<std::string, std::vector<Handler>> handlers;
};

}  // namespace engine
