/*
 * Finds the toggle or counter on an object and defers a callback to the end of the frame with a
 * coroutine.
 */
#include "ui/audio/TriggerSupport.h"

#include "engine/core/Routine.h"
#include "engine/widgets/Toggle.h"

namespace Tavik::TriggerSupport {

namespace {

// The callback is taken by value because the coroutine outlives the call that starts it.
engine::Routine WaitEndOfFrame(engine::Callback<> hookUp) {
    co_await engine::EndOfFrame{};
    hookUp();
}

}  // namespace

engine::widgets::Toggle* FindToggle(const engine::Object& object) {
    return object.GetComponent<engine::widgets::Toggle>();
}

ICounterProgress* FindCounter(const engine::Object& object) {
    // The interface does not derive from Component, hence the dynamic_cast; the first match wins.
    for (engine::Component* c : object.components())
        if (auto* counter = dynamic_cast<ICounterProgress*>(c))
            return counter;
    return nullptr;
}

Task AtEndOfFrame(engine::Callback<> hookUp) {
    return Task(WaitEndOfFrame(std::move(hookUp)));
}

}  // namespace Tavik::TriggerSupport
