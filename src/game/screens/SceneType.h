#pragma once

#include <string_view>

/// The keys of the game's scenes in the scene table. A class so that an editor can offer its
/// constants.
struct SceneType {
    static constexpr std::string_view SPLASH = "Splash";
    static constexpr std::string_view TITLE = "Title";
    static constexpr std::string_view GAME = "Game";
};
