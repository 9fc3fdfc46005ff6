#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "services/LocalServices.h"

class GameModel;
class PanelGame;

/// A folder of its own under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

/// The game wired as the program wires it, on a manual clock that moves 1/60 s a frame, with a
/// fresh data folder and no sound. With a window it draws and presents each frame at 540x960;
/// without one it runs as fast as the processor allows.
///
/// With `benchBoard`, the packaged content's level table is replaced by one level: a board of 70
/// pieces of four grades with bombs, so that shots merge and explode. The game then opens on the
/// game scene at that level; otherwise it opens as the program does, on its first scene.
class BenchGame {
public:
    BenchGame(bool window, bool benchBoard);
    ~BenchGame();

    engine::Engine& engine() { return game; }
    engine::Input& input() { return touches; }
    /// Null without a window.
    engine::gfx::Graphics* graphics() { return gfx ? &*gfx : nullptr; }

    /// One frame, drawn and presented when there is a window.
    void Frame();
    void Frames(int count);
    /// Runs frames until `done` holds, at most `seconds` of game time; whether it held.
    template <class F>
    bool WaitFor(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }

    PanelGame* screen();
    GameModel* model();
    /// Whether the game scene takes a shot now.
    bool CanShoot();
    /// The number of pieces on the board.
    int Pieces();
    /// A board piece that a player would aim at: a ball of the current piece's grade nearest the rim.
    std::optional<glm::vec3> Target();

    glm::vec2 WorldToScreen(const glm::vec3& world);
    /// Puts the finger down where a drag toward `target` starts.
    void AimStart(const glm::vec3& target);
    /// Moves the held finger a fraction (0..1) of the way that turns the wheel toward `target`.
    void AimMove(const glm::vec3& target, float fraction);
    /// Lifts the finger where a drag toward `target` ends: the shot goes.
    void AimRelease(const glm::vec3& target);
    /// A whole shot: finger down, a drag of a few frames, release.
    void Shoot(const glm::vec3& target);

    /// While on, each frame's length in nanoseconds (with its drawing and presenting) and its
    /// draw calls are kept.
    bool recording = false;
    std::vector<std::int64_t> frameTimes;
    std::vector<std::int64_t> drawCalls;

    /// Whether an error was logged.
    bool errorLogged() const { return errors > 0; }
    const std::string& firstError() const { return firstErrorLine; }

private:
    void WriteBenchTable(const std::filesystem::path& packaged);

    ScratchFolder data;
    ScratchFolder packaged;
    engine::Tracked listening;
    engine::ManualClock clock;
    engine::Engine game;
    std::optional<platform::DataFolder> folder;
    std::optional<platform::Prefs> prefs;
    std::optional<engine::Window> window;
    std::optional<engine::gfx::Graphics> gfx;
    std::optional<engine::DrawStep> drawing;
    std::optional<engine::Audio> audio;
    engine::Input touches;
    std::vector<engine::WindowEvent> events;
    Tavik::LocalServices services;
    int errors = 0;
    std::string firstErrorLine;
};
