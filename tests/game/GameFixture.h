#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/WidgetComponents.h"
#include "foundation/FoundationComponents.h"
#include "game/data/GameData.h"
#include "game/data/LevelSource.h"
#include "game/data/LevelTable.h"
#include "game/field/FieldComponents.h"
#include "game/field/GameEnvironment.h"
#include "game/field/GameModel.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"
#include "game/screens/ScreensComponents.h"
#include "game/screens/ingame/PanelGame.h"
#include "game/screens/widgets/WidgetCrossPromotion.h"
#include "harness/HeadlessGame.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "platform/TempFolder.h"
#include "services/LocalServices.h"
#include "services/ServicesComponents.h"
#include "services/providers/AssetFolders.h"
#include "storage/StorageComponents.h"
#include "ui/UiComponents.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

/// The whole game as the program runs it, without a window: the shipped content, the level table
/// compiled from the shipped levels, a fresh data folder, the local services, a silent sound
/// device that remembers what it played, and a manual clock. Touches go in through `engine::Input`
/// at screen points, as the window would send them.
class GameTest : public ::testing::Test {
protected:
    GameTest() : game(MakeGame(packaged, data)) {}

    static harness::HeadlessGame::Setup MakeGame(const TempFolder& packaged, const TempFolder& data) {
        harness::HeadlessGame::WriteLevelTable(std::filesystem::path(GORPY_CONTENT_DIR) / "levels", packaged.path());
        return {.content = GORPY_CONTENT_DIR,
                .packaged = packaged.path(),
                .data = keptData.empty() ? data.path() : keptData};
    }

    /// The data folder in use: a fresh one, unless a test suite has named another one before its
    /// first test was made (a game that has to find what an earlier process left).
    const std::filesystem::path& dataPath() const { return keptData.empty() ? data.path() : keptData; }
    static inline std::filesystem::path keptData;

    TempFolder packaged;
    TempFolder data;
    harness::HeadlessGame game;
    engine::ManualClock& clock = game.clock;
    engine::Engine& engine = game.engine;
    std::optional<platform::Prefs>& prefs = game.prefs;
    Tavik::LocalServices& services = game.services;
    engine::Input& input = game.input;
    std::vector<std::string>& played = game.played;
    std::vector<std::string>& errors = game.errors;
    /// Owns the test's own log listeners.
    engine::Tracked listening;

    engine::Scene& scene() { return game.scene(); }
    void Frames(int n, double step = 1.0 / 60.0) { game.Frames(n, step); }

    /// Starts the game on the game scene, as the program does when it has no splash scene.
    void Start() {
        engine.LoadSceneNow("Game");
        Frames(2);
    }
    void Seconds(double seconds) { game.Seconds(seconds); }

    Tavik::UINavigationController& nav() { return game.nav(); }
    PanelGame& screen() { return game.screen(); }
    GameModel& model() { return game.model(); }
    GameEnvironment& field() { return game.field(); }
    std::string TopType() { return game.TopType(); }

    /// Waits, a frame at a time, until `done` holds or `seconds` of play have passed.
    template <class F>
    bool WaitFor(F done, double seconds = 10) {
        return game.WaitFor(done, seconds);
    }
    /// Waits until the screen takes a shot.
    bool WaitForAim(double seconds = 15) {
        const bool ok = WaitFor([this] { return screen().CanInteraction(false); }, seconds);
        if (!ok)
            std::printf("top=%s\n%s", TopType().c_str(), screen().GetPanelDescription().c_str());
        return ok;
    }

    /// Whether the panel of `type` is in front and has opened.
    bool OpenInFront(const std::string& type) {
        Tavik::UIPanelController* top = nav().topPanel();
        return top && top->GetPanelType() == type && top->isOpened();
    }
    /// Waits until the panel of `type` is in front and has opened.
    bool WaitPanel(const std::string& type, double seconds = 10) {
        return WaitFor([&] { return OpenInFront(type); }, seconds);
    }
    /// The object at `path` below the panel in front.
    engine::Object& InFront(const std::string& path) {
        engine::Object* found = nav().topPanel()->object().Find(path);
        if (!found)
            throw std::runtime_error(TopType() + " has no " + path);
        return *found;
    }

    // Touches -----------------------------------------------------------------------------------------

    glm::vec2 WorldToScreen(const glm::vec3& world) { return game.WorldToScreen(world); }
    glm::vec2 UiToScreen(const engine::Object& widget) { return game.UiToScreen(widget); }
    void Touch(engine::PointerEvent::Phase phase, glm::vec2 at) { game.Touch(phase, at); }
    void Tap(const engine::Object& widget) { game.Tap(widget); }
    void TapInFront(const std::string& path) { Tap(InFront(path)); }
    void ShootAt(const glm::vec3& target) { game.ShootAt(target); }
    /// The board piece a player would aim at for the current piece: a key on a key stage, else a
    /// ball of the current piece's grade with most neighbours of that grade, nearest the rim first.
    std::optional<glm::vec3> PickTarget() {
        GameModel& m = model();
        VUnit* curr = m.currUnit.TryGet();
        if (!curr)
            return std::nullopt;
        const bool keys = m.missionType() == MissionType::Key;
        VUnit* best = nullptr;
        float bestScore = -1e9f;
        for (const auto& u : m.units) {
            if (!u || !u->isReady() || u->willRemove() || u->behavior() != UnitBehaviorType::None)
                continue;
            float score = glm::length(u->pos());
            if (keys && u->type() == UnitType::Key)
                score += 100;
            else if (u->type() == UnitType::Ball && u->shape() == curr->shape())
                score += 10 + 3 * static_cast<float>(m.FindConnectedUnits(*u).size());
            else
                continue;
            if (score > bestScore) {
                bestScore = score;
                best = u.TryGet();
            }
        }
        if (!best)
            return std::nullopt;
        return best->pos();
    }

    bool Cleared() { return TopType() == "stage_clear"; }
    /// Plays shot after shot at the best target until `done` holds or `shots` are spent.
    template <class F>
    int PlayUntil(F done, int shots) {
        int made = 0;
        while (made < shots && !done()) {
            if (!WaitFor([&] { return done() || screen().CanInteraction(false); }, 20))
                break;
            if (done())
                break;
            std::optional<glm::vec3> target = PickTarget();
            // On a boss stage every other shot goes at the boss itself.
            if (model().missionType() == MissionType::Boss && model().obstacle && (made % 2 == 1 || !target))
                target = model().obstacle->object().position();
            ShootAt(target ? *target : glm::vec3(0.3f, -1, 0));
            ++made;
        }
        return made;
    }
    /// A board ball of another grade than the current piece, where a shot merges nothing.
    glm::vec3 Miss() {
        const int grade = model().currUnit->shape();
        for (const auto& u : model().units)
            if (u && u->type() == UnitType::Ball && u->shape() != grade && u->isReady())
                return u->pos();
        return {0.2f, -1, 0};
    }

    bool Played(const std::string& stem) { return std::find(played.begin(), played.end(), stem) != played.end(); }
};
