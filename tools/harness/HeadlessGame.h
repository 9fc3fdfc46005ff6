#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "platform/Prefs.h"
#include "services/LocalServices.h"

namespace engine {
class Object;
}
namespace Tavik {
class UINavigationController;
}
class GameEnvironment;
class GameModel;
class PanelGame;

namespace harness {

/// A sound back end that stays silent and remembers, by file stem, what it was asked to play.
class ListeningAudio : public engine::SilentAudioBackend {
public:
    std::vector<std::string>* played = nullptr;

    VoiceId Play(SoundId sound, float volume, float pitch, bool loop) override;
};

/// The whole game as the program wires it, without a window: the content of one folder, a level
/// table from another, a data folder, the local services, a silent sound device that remembers
/// what it played, and a manual clock. Nothing is drawn. Touches and keys go in through
/// `engine::Input` at screen points, as the window would send them.
///
/// The game keeps process-wide state (singletons, the log, the screen size), so a process holds
/// one game at a time. Errors logged while it lives are kept in `errors`.
class HeadlessGame {
public:
    struct Setup {
        /// The content folder: scenes, templates, settings, atlases.
        std::filesystem::path content;
        /// Where "GameTable.bytes" is found.
        std::filesystem::path packaged;
        /// The player's data folder; it must exist.
        std::filesystem::path data;
        std::uint32_t seed = 7;
        int width = 540;
        int height = 960;
    };

    explicit HeadlessGame(const Setup& setup);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Compiles every level file of `levels` into a table at `packaged`/GameTable.bytes.
    static void WriteLevelTable(const std::filesystem::path& levels, const std::filesystem::path& packaged);

    engine::ManualClock clock;
    engine::Engine engine;
    std::optional<platform::Prefs> prefs;
    Tavik::LocalServices services;
    std::optional<engine::Audio> audio;
    engine::Input input;
    std::vector<std::string> played;
    std::vector<std::string> errors;

    /// Frames run so far.
    long long frames = 0;

    engine::Scene& scene() { return engine.activeScene(); }
    void Frames(int n, double step = 1.0 / 60.0) {
        engine.RunFrames(clock, n, step);
        frames += n;
    }
    void Seconds(double seconds);

    /// Waits, a frame at a time, until `done` holds or `seconds` of play have passed.
    template <class F>
    bool WaitFor(F done, double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }

    // The screens ---------------------------------------------------------------------------------

    /// The navigation controller of the scene; null between scenes.
    Tavik::UINavigationController* navigation();
    Tavik::UINavigationController& nav() { return *navigation(); }
    /// The in-game screen; null outside the game scene.
    PanelGame* inGame();
    PanelGame& screen() { return *inGame(); }
    GameModel& model();
    GameEnvironment& field();
    /// The type of the panel in front; empty when there is none.
    std::string TopType();

    // Touches and keys ----------------------------------------------------------------------------

    glm::vec2 WorldToScreen(const glm::vec3& world);
    /// The screen point of a widget's centre.
    glm::vec2 UiToScreen(const engine::Object& widget);
    /// One pointer event, then a frame.
    void Touch(engine::PointerEvent::Phase phase, glm::vec2 at);
    /// A tap on a widget.
    void Tap(const engine::Object& widget);
    /// A tap at a screen point.
    void TapAt(glm::vec2 at);
    /// The back key, then two frames.
    void Back();
    /// A drag that starts on the field and ends where the wheel turns the shooting point toward
    /// `target`, then lets go: the shot flies from the wheel through `target` toward the centre.
    void ShootAt(const glm::vec3& target);
    /// The same drag, toward the angle `degrees` (counter-clockwise from the field's +x axis).
    void ShootToward(float degrees);

private:
    engine::Tracked listening;
};

}  // namespace harness
