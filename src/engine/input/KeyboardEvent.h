#pragma once

#include <string>

#include "engine/window/WindowEvent.h"

namespace engine {

/// Typing, as text fields see it: characters as they are typed (UTF-8, after the keyboard layout
/// and any input method), and the editing keys. `Input` makes these from the window's events;
/// tests may push them directly.
struct KeyboardEvent {
    enum class Kind { Text, Key };

    Kind kind = Kind::Text;
    std::string text;             ///< `Text`: the characters
    KeyCode key = KeyCode::None;  ///< `Key`: the key that went down
};

}  // namespace engine
