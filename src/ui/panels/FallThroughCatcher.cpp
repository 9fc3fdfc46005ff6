/*
 * Receives the input events that hit no widget and passes them on through relays, telling drags
 * from pinches by the number of touches. OnDrag starts and feeds a pinch, while the release in
 * OnPress ends it.
 */
#include "ui/panels/FallThroughCatcher.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/widgets/WidgetEvents.h"

namespace Tavik {

void FallThroughCatcher::Created() {
    engine::widgets::WidgetEvents::Shared().setFallThrough(&object());
}

void FallThroughCatcher::Destroyed() {
    auto& events = engine::widgets::WidgetEvents::Shared();
    // Another object may have become the receiver since, and its registration must stay.
    if (events.fallThrough() == &object())
        events.setFallThrough(nullptr);
}

void FallThroughCatcher::OnPress(bool pressed) {
    pressing = pressed;
    onPress.Dispatch(pressed);
    if (pressed) {
        onPressStart.Dispatch();
        return;
    }
    onPressEnd.Dispatch();
    // The toolkit still counts the touch that is being released.
    auto& events = engine::widgets::WidgetEvents::Shared();
    int remaining = events.touchCount();
    // With two touches, releasing one counts 2 - 1 = 1 and ends the pinch; with three, two remain
    // and it goes on.
    if (const auto* releasing = events.currentTouch(); releasing && releasing->active)
        --remaining;
    if (runningPinch && remaining <= 1) {
        runningPinch = false;
        onPinchEnd.Dispatch();
    }
}

void FallThroughCatcher::OnDrag(glm::vec2 delta) {
    if (!runningDrag) {
        runningDrag = true;
        return;
    }
    if (engine::widgets::WidgetEvents::Shared().touchCount() < 2)
        onDrag.Dispatch(delta);
    else
        PinchStep();
}

void FallThroughCatcher::PinchStep() {
    auto& events = engine::widgets::WidgetEvents::Shared();
    const float distance = glm::distance(events.GetTouch(0).position, events.GetTouch(1).position);
    if (!runningPinch) {
        runningPinch = true;
        // A pinch that begins 100 apart reports 1.0 at once, then 1.5 when the touches are 150
        // apart.
        initialDistanceOfPinch = distance;
        onPinchStart.Dispatch();
    }
    // Touches that began at one point have no ratio: the pinch counts as unchanged and measures
    // from the first distance it sees.
    if (initialDistanceOfPinch <= 0) {
        initialDistanceOfPinch = distance;
        onPinch.Dispatch(1.0f);
        return;
    }
    onPinch.Dispatch(distance / initialDistanceOfPinch);
}

void FallThroughCatcher::OnDragEnd() {
    // The next drag again spends its first movement on marking itself as running.
    runningDrag = false;
    onDragEnd.Dispatch();
}

void FallThroughCatcher::OnInput(std::string_view text) {
    const std::string typed(text);
    onInput.Dispatch(typed);
}

}  // namespace Tavik
