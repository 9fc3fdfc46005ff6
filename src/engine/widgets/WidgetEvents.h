#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/input/PointerEvent.h"

namespace engine {
class Input;
}

namespace engine::widgets {

class EventHandler;
class Widget;

/// Turns the pointer and the keyboard into widget events. Each touch is hit-tested when it goes
/// down: among the widgets that are raycast targets, under a root whose camera is enabled, inside
/// every clipping panel above them, the topmost wins: the later-drawing camera, then the higher
/// panel depth, then the higher widget depth, then the nearer, then the one enabled last. Alpha
/// plays no part: a transparent raycast widget still takes touches, which is how a full-screen
/// blocker or backdrop is made.
///
/// What no widget takes goes to the fall-through receiver, an object whose event handlers (an
/// `EventListener`, say) hear every press, click, drag and key that hit nothing.
///
/// There is one for the process. It listens to the `Input` that exists once a root is enabled
/// (or `AttachToInput` is called) and registers a picker there, so that gestures report the
/// widget a touch went down on and the world beneath sees it as taken.
class WidgetEvents : public Tracked {
public:
    struct Touch {
        int pointer = 0;
        bool active = false;
        glm::vec2 position{0, 0};
        glm::vec2 startPosition{0, 0};
        glm::vec2 delta{0, 0};  ///< since the touch's previous event
        double startTime = 0;
        Ref<Object> pressed;  ///< what the press went down on; empty when it fell through
        Ref<Object> over;     ///< what is under the touch now
        bool dragStarted = false;
        bool clickable = true;  ///< has not moved beyond the click distance
    };

    /// Distances in points (the input's density turns them into pixels).
    float dragThreshold = 10;   ///< movement before a drag starts
    float clickThreshold = 40;  ///< movement after which a release is no longer a click
    double doubleClickInterval = 0.35;

    static WidgetEvents& Shared();

    /// Listens to the `Input` that exists, unless already listening to it.
    void AttachToInput();

    /// The object of the topmost raycast widget at a screen point, or null.
    Object* HitTest(glm::vec2 screen) const;
    Widget* HitWidget(glm::vec2 screen) const;

    /// Handles a pointer event as the input delivers it; tests may call it directly.
    void HandlePointer(const PointerEvent& event);
    /// Handles typing as the input delivers it.
    void HandleKeyboard(const KeyboardEvent& event);

    void setFallThrough(Object* receiver) { fallThroughObject = receiver; }
    Object* fallThrough() const { return fallThroughObject.TryGet(); }

    /// Touches that are down now.
    int touchCount() const;
    /// The touch of a pointer id, or null when that pointer has never been down.
    const Touch* FindTouch(int pointer) const;
    /// The touch of a pointer id, made (not down) when there is none. References stay valid.
    Touch& GetTouch(int pointer);
    /// The touch whose event is being delivered, or null.
    const Touch* currentTouch() const { return current; }

    Object* hovered() const { return hoveredObject.TryGet(); }
    Object* selected() const { return selectedObject.TryGet(); }
    /// Selects an object (null: none), telling the old and the new one.
    void setSelected(Object* object);

    /// Delivers one event to the handlers of `target`, or of the fall-through receiver when
    /// `target` is null.
    void Send(Object* target, const std::function<void(EventHandler&)>& event);

private:
    template <class F>
    void Deliver(Object* target, F&& event);
    float Pixels(float points) const;

    std::deque<Touch> touches;  // a deque, so that handlers asking for touches move none
    const Touch* current = nullptr;
    Ref<Object> fallThroughObject;
    Ref<Object> hoveredObject;
    Ref<Object> selectedObject;
    Ref<Tracked> input;
    const void* lastClicked = nullptr;
    double lastClickTime = -1e9;
    std::deque<std::vector<Component*>> scratch;  // one list per depth of nested delivery
    int depth = 0;
};

}  // namespace engine::widgets
