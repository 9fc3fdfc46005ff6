/*
 * Carries clip events from an animation's object to components on other objects. Route registers a
 * receiver on a relay there, and Forward passes each event to the listed receivers that still
 * exist.
 */
#include "ui/animation/ClipEventRelay.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Object.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik {

void ClipEventRelay::Route(engine::Animation& animation, engine::Component& component, ClipEventReceiver& receiver) {
    if (&animation.object() == &component.object())
        return;
    auto& relay = SceneObjectExtension::GetOrAddComponent<ClipEventRelay>(animation.object());
    std::erase_if(relay.receivers, [](const Entry& e) { return !e.component; });
    // A receiver that routes again on each play must stay listed once, or it would get each event
    // twice.
    const bool listed = std::any_of(relay.receivers.begin(), relay.receivers.end(),
                                    [&](const Entry& e) { return e.component.TryGet() == &component; });
    if (!listed)
        relay.receivers.push_back({engine::Ref<engine::Component>(component), &receiver});
}

void ClipEventRelay::Forward(const engine::ClipEvent& event) {
    // A receiver may change the list while it handles the event.
    const std::vector<Entry> now = receivers;
    // The raw receiver pointer is used only after its component reference tests alive, since both
    // denote one object.
    for (const Entry& e : now)
        if (e.component)
            e.receiver->OnClipEvent(event);
}

}  // namespace Tavik
