#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// What the pick function found under a touch: a widget or a body's object. Empty when nothing was hit,
/// and empty again once that object is destroyed.
using PickedObject = Ref<Object>;

/// The kinds of gesture, in the order they can happen to one touch.
enum class GestureKind {
    TouchStart,  ///< a touch went down
    TouchHeld,   ///< reported at every step while a touch is down, its first step included
    LongPress,   ///< once, when a touch stayed within the tap distance for the hold time
    DragStart,   ///< a lone touch moved beyond the tap distance; `delta` is its movement since it went down
    Drag,        ///< the dragging touch moved; `delta` is the movement since the last report
    DragEnd,     ///< it lifted, or a second touch came and turned it into a pinch
    PinchStart,  ///< the first movement with two touches down
    Pinch,       ///< `pinchScale` is their distance relative to their distance when the second went down
    PinchEnd,    ///< fewer than two touches are left
    TouchUp,     ///< the touch lifted, or was cancelled
    Tap,         ///< it lifted within the tap distance, before a long press, and never took part in a pinch
    DoubleTap,   ///< reported right after the second of two taps close in time and place
};

/// One reported gesture.
struct Gesture {
    GestureKind kind = GestureKind::TouchStart;
    int pointer = 0;                ///< the touch; for a pinch, the first of its two touches
    glm::vec2 position{0, 0};       ///< where the touch is now; for a pinch, the middle of the two
    glm::vec2 startPosition{0, 0};  ///< where it went down
    glm::vec2 delta{0, 0};
    double startTime = 0;  ///< when it went down
    double time = 0;       ///< when this was reported
    int touchCount = 0;    ///< touches down at that moment, this one included until it lifts
    float pinchScale = 1;
    bool cancelled = false;  ///< a touch up that came from a cancel
    /// The object under the touch when it went down; every gesture of a touch carries the same one.
    PickedObject picked;

    double duration() const { return time - startTime; }
};

}  // namespace engine
