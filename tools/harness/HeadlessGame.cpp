/*
 * Wires a whole game onto one engine at a given screen size and drives it by frames. The
 * constructor connects logging, content, preferences, services, audio and input; the other methods
 * push input events and then run frames so that the game reacts. Widget and world positions are
 * turned into screen points by a camera first, so taps and shots travel the same way as touches.
 */
#include "harness/HeadlessGame.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/Game.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/Root.h"
#include "game/data/LevelSource.h"
#include "game/data/LevelTable.h"
#include "game/screens/ingame/PanelGame.h"
#include "platform/Files.h"
#include "services/providers/AssetFolders.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace harness {

// Notes the file name without folder or extension, so "sfx/pop.ogg" is kept as "pop". With
// `played` null nothing is noted.
ListeningAudio::VoiceId ListeningAudio::Play(SoundId sound, float volume, float pitch, bool loop) {
    if (played)
        played->push_back(std::filesystem::path(path(sound)).stem().string());
    return SilentAudioBackend::Play(sound, volume, pitch, loop);
}

HeadlessGame::HeadlessGame(const Setup& setup) : engine(clock, setup.seed) {
    engine::Log::SetEcho(false);
    // Registered before the rest of the set-up, so that errors logged during it are collected too.
    engine::Log::AddListener(engine::Log::Listener(&listening, [this](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Error)
            errors.push_back(line);
    }));
    engine::Screen::SetSize(setup.width, setup.height);
    engine::Resources::SetRoot(setup.content);
    Tavik::AssetFolders::SetStreamingAssetsPath(setup.packaged);
    prefs.emplace(setup.data);
    platform::Prefs::Install(&*prefs);
    services = Tavik::InstallLocalServices(engine, setup.data);
    app::RegisterComponents();
    app::ConnectLayers();
    app::LoadLayerNames();

    auto backend = std::make_unique<ListeningAudio>();
    // Must be set before the move below, which leaves `backend` empty. The list belongs to this
    // object.
    backend->played = &played;
    audio.emplace(std::move(backend));
    audio->Attach(engine);
    audio->LoadIndex();
    input.Attach(engine);
    engine.SetSceneBuilder(&engine::Resources::BuildScene);
}

HeadlessGame::~HeadlessGame() {
    // Commit comes first, while the preferences are still installed. The global pointer is then
    // cleared because the object it points to dies with this one.
    prefs->Commit();
    platform::Prefs::Install(nullptr);
}

void HeadlessGame::WriteLevelTable(const std::filesystem::path& levels, const std::filesystem::path& packaged) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(levels))
        if (entry.path().extension() == ".yaml")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the table the same record order on each run.
    // Paths compare as text, so "10.yaml" comes before "2.yaml".
    std::sort(files.begin(), files.end());
    std::vector<DLevel> records;
    for (const auto& file : files)
        records.push_back(LevelSource::Compile(LevelSource::Read(file, file.filename().string())));
    const auto bytes = BuildLevelTable(records);
    platform::WriteFileAtomic(packaged / "GameTable.bytes", std::string(bytes.begin(), bytes.end()));
}

void HeadlessGame::Seconds(double seconds) {
    // Rounds up, so the run is not cut short: 0.51 s is 30.6 frames and runs 31.
    Frames(static_cast<int>(std::ceil(seconds * 60)));
}

Tavik::UINavigationController* HeadlessGame::navigation() {
    return Tavik::UINavigationController::instance();
}

// Null when there is no controller or when the "STATIC" panel is missing or of another type.
PanelGame* HeadlessGame::inGame() {
    Tavik::UINavigationController* n = navigation();
    return n ? dynamic_cast<PanelGame*>(n->GetPanel("STATIC")) : nullptr;
}

// Call only while the game scene's panel is up and has its model.
GameModel& HeadlessGame::model() {
    return *screen().model;
}

GameEnvironment& HeadlessGame::field() {
    return *screen().env;
}

std::string HeadlessGame::TopType() {
    Tavik::UINavigationController* n = navigation();
    Tavik::UIPanelController* top = n ? n->topPanel() : nullptr;
    return top ? top->GetPanelType() : std::string();
}

glm::vec2 HeadlessGame::WorldToScreen(const glm::vec3& world) {
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
}

glm::vec2 HeadlessGame::UiToScreen(const engine::Object& widget) {
    // A widget is projected by the camera of its own root, not by the main camera that serves the
    // world.
    engine::Camera& ui = engine::widgets::Root::For(widget)->camera();
    return glm::vec2(ui.WorldToScreenPoint(widget.position()));
}

// Each event gets a frame of its own, so that a press, a move and a release are not handled
// together in one.
void HeadlessGame::Touch(engine::PointerEvent::Phase phase, glm::vec2 at) {
    input.Push(engine::PointerEvent{phase, 0, at, 0});
    Frames(1);
}

void HeadlessGame::Tap(const engine::Object& widget) {
    TapAt(UiToScreen(widget));
}

void HeadlessGame::TapAt(glm::vec2 at) {
    Touch(engine::PointerEvent::Phase::Down, at);
    Frames(2);
    Touch(engine::PointerEvent::Phase::Up, at);
    Frames(2);
}

void HeadlessGame::Back() {
    input.Push(engine::WindowEvent{engine::WindowEvent::Type::Back});
    Frames(2);
}

void HeadlessGame::ShootAt(const glm::vec3& target) {
    // Only the target's direction counts: (0, -3, 0) gives a drag from (0, -2) to (0, -4). A
    // target at the centre has no direction, so the shot goes along negative y.
    const glm::vec3 dir = glm::length(target) > 0.01f ? glm::normalize(target) : glm::vec3(0, -1, 0);
    const glm::vec2 from = WorldToScreen(dir * 2.0f);
    const glm::vec2 to = WorldToScreen(dir * 4.0f);
    Touch(engine::PointerEvent::Phase::Down, from);
    // Five equal steps, the last of which lands on `to`, where the finger then lifts; the whole
    // shot takes seven frames.
    for (int i = 1; i <= 5; ++i)
        Touch(engine::PointerEvent::Phase::Move, from + (to - from) * (static_cast<float>(i) / 5.0f));
    Touch(engine::PointerEvent::Phase::Up, to);
}

void HeadlessGame::ShootToward(float degrees) {
    // The angle is measured from the positive x axis toward positive y, so 90 aims at (0, 1).
    const float a = glm::radians(degrees);
    ShootAt(glm::vec3(std::cos(a), std::sin(a), 0));
}

}  // namespace harness
