/*
 * Reuses an object's existing listener when there is one, and keeps typed text in a member string
 * because onInput passes a string reference.
 */
#include "engine/widgets/EventListener.h"

#include "engine/core/Object.h"

namespace engine::widgets {

EventListener& EventListener::For(Object& object) {
    if (auto* found = object.GetComponent<EventListener>())
        return *found;
    return object.AddComponent<EventListener>();
}

void EventListener::OnInput(std::string_view text) {
    typed.assign(text);
    onInput.Dispatch(typed);
}

}  // namespace engine::widgets
