#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {

/// The keys that editing a text needs; other keys are not reported.
enum class KeyCode { None, Backspace, Delete, Return, Tab, Left, Right, Up, Down, Home, End };

/// One thing that happened to the window, in the engine's own terms. `Window::PollEvents` turns the
/// system's events into these; the frame loop and the input layer consume them.
struct WindowEvent {
    enum class Type {
        PointerDown,  ///< the left mouse button or a finger went down
        PointerMove,  ///< the mouse moved (pressed or not) or a finger moved
        PointerUp,    ///< the button or finger went up; also sent for a finger the system cancelled
        Back,         ///< the back key (Escape)
        Minimized,    ///< the window was minimised: the loop should skip its frames
        Restored,     ///< the window came back from being minimised
        Resized,      ///< the drawable changed size; the screen rectangle may have changed with it
        Quit,         ///< the close button, SIGTERM or SIGINT
        Text,         ///< characters typed, in `text`
        Key,          ///< an editing key went down (repeats included), in `key`
    };

    Type type = Type::Quit;

    /// Pointer events: where, in screen pixels. The screen is the letterboxed design area of the
    /// drawable (see `Window::screenRect`), its origin at the bottom-left corner and y up, which is
    /// the space of a camera's screen points. A point over the bars lies outside [0, screen size).
    glm::vec2 position{0, 0};

    /// Pointer events: 0 for the mouse, 1 and up for the fingers down at the same time. A finger
    /// keeps its number until it goes up; the lowest free number is given to the next one.
    int pointer = 0;

    /// Text events: the characters, UTF-8.
    std::string text;
    /// Key events: which key.
    KeyCode key = KeyCode::None;
};

}  // namespace engine
