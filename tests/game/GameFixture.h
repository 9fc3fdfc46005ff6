#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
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
#include "game/field/VUnit.h"
#include "game/screens/ScreensComponents.h"
#include "game/screens/ingame/PanelGame.h"
#include "game/screens/widgets/WidgetCrossPromotion.h"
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

/// A sound back end that remembers what it was asked to play.
class ListeningAudio : public engine::SilentAudioBackend {
public:
    std::vector<std::string>* played = nullptr;

    VoiceId Play(SoundId sound, float volume, float pitch, bool loop) override {
        if (played)
            played->push_back(std::filesystem::path(path(sound)).stem().string());
        return SilentAudioBackend::Play(sound, volume, pitch, loop);
    }
};

/// The whole game as the program runs it, without a window: the shipped content, the level table
/// compiled from the shipped levels, a fresh data folder, the local services, a silent sound
/// device that remembers what it played, and a manual clock. Touches go in through `engine::Input`
/// at screen points, as the window would send them.
class GameTest : public EngineTest {
protected:
    GameTest() {
        engine::Log::SetEcho(false);
        engine::Log::AddListener(
            engine::Log::Listener(&listening, [this](engine::LogLevel level, const std::string& line) {
                if (level == engine::LogLevel::Error)
                    errors.push_back(line);
            }));
        engine::Screen::SetSize(540, 960);
        engine::Resources::SetRoot(GORPY_CONTENT_DIR);
        WriteLevelTable();
        Tavik::AssetFolders::SetStreamingAssetsPath(packaged.path());
        prefs.emplace(dataPath());
        platform::Prefs::Install(&*prefs);
        services = Tavik::InstallLocalServices(engine, dataPath());

        engine::ComponentTypes& types = engine::ComponentTypes::Shared();
        engine::gfx::RegisterGraphicsComponents(types);
        engine::RegisterPhysicsComponents(types);
        engine::RegisterAnimationComponents(types);
        engine::widgets::RegisterWidgetComponents(types);
        Tavik::RegisterFoundationComponents(types);
        Tavik::RegisterStorageComponents(types);
        Tavik::RegisterUiComponents(types);
        Tavik::RegisterServicesComponents(types);
        RegisterFieldComponents(types);
        RegisterScreensComponents(types);
        RegisterCrossPromotionComponents(types);
        struct LayerNames : engine::Settings {
            std::vector<std::string> names;
            void Describe(engine::Fields& f) override { f("names", names); }
        } layers;
        engine::Resources::ReadSettings("Layers", layers);
        for (std::size_t i = 0; i < layers.names.size() && i < engine::Layers::count; ++i)
            engine::Layers::SetName(static_cast<int>(i), layers.names[i]);

        auto backend = std::make_unique<ListeningAudio>();
        backend->played = &played;
        audio.emplace(std::move(backend));
        audio->Attach(engine);
        audio->LoadIndex();
        input.Attach(engine);
        engine.SetSceneBuilder(&engine::Resources::BuildScene);
    }
    ~GameTest() override {
        prefs->Commit();
        platform::Prefs::Install(nullptr);
    }

    void WriteLevelTable() {
        std::vector<DLevel> levels;
        std::vector<std::filesystem::path> files;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(GORPY_CONTENT_DIR) / "levels"))
            if (entry.path().extension() == ".yaml")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
            levels.push_back(LevelSource::Compile(LevelSource::Read(file, file.filename().string())));
        const auto bytes = BuildLevelTable(levels);
        platform::WriteFileAtomic(packaged / "GameTable.bytes", std::string(bytes.begin(), bytes.end()));
    }

    /// Starts the game on the game scene, as the program does when it has no splash scene.
    void Start() {
        engine.LoadSceneNow("Game");
        Frames(2);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60))); }

    Tavik::UINavigationController& nav() { return *Tavik::UINavigationController::instance(); }
    PanelGame& screen() { return *dynamic_cast<PanelGame*>(nav().GetPanel("STATIC")); }
    GameModel& model() { return *screen().model; }
    GameEnvironment& field() { return *screen().env; }
    std::string TopType() {
        Tavik::UIPanelController* top = nav().topPanel();
        return top ? top->GetPanelType() : std::string();
    }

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
    /// Waits until the screen takes a shot.
    bool WaitForAim(double seconds = 15) {
        const bool ok = WaitFor([this] { return screen().CanInteraction(false); }, seconds);
        if (!ok)
            std::printf("top=%s\n%s", TopType().c_str(), screen().GetPanelDescription().c_str());
        return ok;
    }

    // Touches -----------------------------------------------------------------------------------------

    glm::vec2 WorldToScreen(const glm::vec3& world) {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
    /// The screen point of a widget's centre.
    glm::vec2 UiToScreen(const engine::Object& widget) {
        engine::Camera& ui = engine::widgets::Root::For(widget)->camera();
        return glm::vec2(ui.WorldToScreenPoint(widget.position()));
    }
    void Touch(engine::PointerEvent::Phase phase, glm::vec2 at) {
        input.Push(engine::PointerEvent{phase, 0, at, 0});
        Frames(1);
    }
    /// A tap on a widget.
    void Tap(const engine::Object& widget) {
        const glm::vec2 at = UiToScreen(widget);
        Touch(engine::PointerEvent::Phase::Down, at);
        Frames(2);
        Touch(engine::PointerEvent::Phase::Up, at);
        Frames(2);
    }
    /// A drag that starts on the field and ends where the wheel turns the shooting point toward
    /// `target`, then lets go: the shot flies from the wheel through `target` toward the centre.
    void ShootAt(const glm::vec3& target) {
        const glm::vec3 dir = glm::length(target) > 0.01f ? glm::normalize(target) : glm::vec3(0, -1, 0);
        const glm::vec2 from = WorldToScreen(dir * 2.0f);
        const glm::vec2 to = WorldToScreen(dir * 4.0f);
        Touch(engine::PointerEvent::Phase::Down, from);
        for (int i = 1; i <= 5; ++i)
            Touch(engine::PointerEvent::Phase::Move, from + (to - from) * (static_cast<float>(i) / 5.0f));
        Touch(engine::PointerEvent::Phase::Up, to);
    }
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

    /// The data folder in use: a fresh one, unless a test suite has named another one before its
    /// first test was made (a game that has to find what an earlier process left).
    const std::filesystem::path& dataPath() const { return keptData.empty() ? data.path() : keptData; }
    static inline std::filesystem::path keptData;

    bool Played(const std::string& stem) { return std::find(played.begin(), played.end(), stem) != played.end(); }

    TempFolder packaged;
    TempFolder data;
    std::optional<platform::Prefs> prefs;
    Tavik::LocalServices services;
    std::optional<engine::Audio> audio;
    engine::Input input;
    std::vector<std::string> played;
    std::vector<std::string> errors;
    engine::Tracked listening;
};
