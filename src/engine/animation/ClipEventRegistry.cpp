/*
 * Looks up the handlers registered under a clip event's function name and offers them each live
 * component of the object, from one process-wide table built on first use.
 */
#include "engine/animation/ClipEventRegistry.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

int ClipEventRegistry::Dispatch(Object& object, const ClipEvent& event) const {
    auto it = handlers.find(event.function);
    if (it == handlers.end())
        return 0;
    int ran = 0;
    // A copy: a handler may add or remove components.
    const std::vector<Component*> components = object.GetComponents<Component>();
    for (Component* c : components) {
        if (!c->IsAlive())
            continue;
        for (const Handler& h : it->second) {
            try {
                if (h(*c, event))
                    ++ran;
            } catch (...) {
                Log::Exception(std::current_exception(), c->typeName() + "." + event.function);
                // A handler that threw had matched the component's type, so it counts as run.
                ++ran;
            }
        }
        // A handler may destroy the object; its remaining components are then skipped.
        if (!object.IsAlive())
            break;
    }
    return ran;
}

ClipEventRegistry& ClipEventRegistry::Shared() {
    static ClipEventRegistry registry;
    return registry;
}

}  // namespace engine
