#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// One change of a finger or of the mouse, as the gestures see it. The mouse with its left button held
/// is a touch like any other, so the game never tells them apart. `Input` makes these from the window's
/// events; tests may push them directly, a cancel among them.
///
/// Positions are in screen pixels with the origin at the bottom left and y upwards, the space the cameras
/// convert from. Times are real seconds since start-up; `Input` stamps each event as it arrives, so the
/// window need not. A window that also gets mouse events made up from touches must drop those, or every
/// finger counts twice.
struct PointerEvent {
    enum class Phase {
        Down,    ///< the finger touches, or the button goes down
        Move,    ///< it moves; moves of a pointer that is not down (hovering) are ignored by gestures
        Up,      ///< it lifts, at `position`
        Cancel,  ///< the system took the pointer away (focus lost): it ends without a tap
    };

    Phase phase = Phase::Down;
    int pointer = 0;  ///< the mouse is 0; each finger has its own id while it is down
    glm::vec2 position{0, 0};
    double time = 0;
};

}  // namespace engine
