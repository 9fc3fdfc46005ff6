#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// One change of a finger or of the mouse, as the window reports it. The mouse with its left button held
/// is a touch like any other, so the game never tells them apart.
///
/// Positions are in screen pixels with the origin at the bottom left and y upwards, the space the cameras
/// convert from. Times are seconds on the clock the frame loop runs on. A window that also gets mouse
/// events made up from touches must drop those, or every finger counts twice.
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

/// A key that the game cares about. Only the back key (Escape on the desktop) is delivered.
struct KeyEvent {
    enum class Key { Back };

    Key key = Key::Back;
    bool down = true;
    bool repeat = false;  ///< the system repeating a held key
    double time = 0;
};

}  // namespace engine
