/*
 * Sets up the whole game for measuring, with or without a window, and drives it in fixed steps.
 * The constructor prepares folders, preferences, graphics, audio, touches and services before it
 * loads a scene that relies on them. Frame advances the clock and the game and, while recording,
 * notes the time and the draw calls. Target picks a piece to shoot at, and the Aim methods push
 * pointer events towards it for the game to take up in a later Frame; Shoot plays such a drag from
 * start to end.
 */
#include "BenchGame.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <unistd.h>

#include "app/Game.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "game/data/LevelSource.h"
#include "game/data/LevelTable.h"
#include "game/field/GameModel.h"
#include "game/field/VUnit.h"
#include "game/screens/ingame/PanelGame.h"
#include "platform/Files.h"
#include "services/providers/AssetFolders.h"
#include "ui/panels/UINavigationController.h"

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "gorpy-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so afterwards pattern holds the name
    // of the folder that was made.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code a failed removal is ignored instead of thrown; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(folder, ec);
}

namespace {

/// Seventy pieces of four grades with a few bombs, a shot limit that never ends the level, and a
/// mission that the shots do not finish.
LevelSource::Level BenchLevel() {
    LevelSource::Level level;
    level.level = 1;
    level.shots = 0;
    level.stars = {100000, 200000, 300000};
    LevelSource::Stage stage;
    stage.missions = {{"ball7", 5}};
    stage.pieces = 70;
    stage.layout.piece = 0.42f;
    stage.layout.center = 1.0f;
    stage.grades = {1, 2, 3, 4, 7};
    // The minimums add up to 4 * 14 + 4 = 60, ten fewer than the pieces of the stage.
    stage.atLeast.ball1 = 14;
    stage.atLeast.ball2 = 14;
    stage.atLeast.ball3 = 14;
    stage.atLeast.ball4 = 14;
    stage.atLeast.bomb = 4;
    level.stages.push_back(stage);
    return level;
}

}  // namespace

// Makes a folder that stands in for the packaged one: links to its top-level entries, except for
// the level table, which is written new. The target must not hold these names yet, because
// create_symlink throws on an existing one. The streaming path is switched last, when the folder
// is complete.
void BenchGame::WriteBenchTable(const fs::path& into) {
    // Everything else that is packaged stays where it is.
    for (const auto& entry : fs::directory_iterator(platform::PackagedFolder()))
        if (entry.path().filename() != "GameTable.bytes")
            fs::create_symlink(entry.path(), into / entry.path().filename());
    const auto bytes = BuildLevelTable({LevelSource::Compile(BenchLevel())});
    platform::WriteFileAtomic(into / "GameTable.bytes", std::string(bytes.begin(), bytes.end()));
    Tavik::AssetFolders::SetStreamingAssetsPath(into);
}

BenchGame::BenchGame(bool withWindow, bool benchBoard) : game(clock, 7) {
    engine::Log::SetEcho(false);
    engine::Log::AddListener(engine::Log::Listener(&listening, [this](engine::LogLevel level, const std::string& line) {
        if (level != engine::LogLevel::Error)
            return;
        // The value before the increment decides: 0 means this is the first error, whose text is
        // kept. Later errors raise the count alone.
        if (errors++ == 0)
            firstErrorLine = line;
    }));
    folder.emplace(data.path());
    engine::Resources::SetRoot(platform::PackagedFolder());
    if (benchBoard)
        WriteBenchTable(packaged.path());
    prefs.emplace(folder->path());
    platform::Prefs::Install(&*prefs);
    prefs->CommitEachFrame(game);
    if (withWindow) {
        // The window comes before the graphics, and both before the drawing, which is built from
        // them.
        window.emplace(engine::WindowSettings{.width = 540, .height = 960});
        gfx.emplace();
        drawing.emplace(*window, *gfx);
        game.AddStage(engine::Stage::Draw, engine::Callback<>([this] { drawing->Draw(); }));
    } else {
        // The same size as the window has, so both modes start from the same screen dimensions.
        engine::Screen::SetSize(540, 960);
    }
    audio.emplace(std::make_unique<engine::SilentAudioBackend>());
    audio->Attach(game);
    touches.Attach(game);

    services = Tavik::InstallLocalServices(game, folder->path());
    app::RegisterComponents();
    app::ConnectLayers();
    game.SetSceneBuilder(&engine::Resources::BuildScene);
    app::LoadLayerNames();
    audio->LoadIndex();
    // The bench board goes straight to the game scene. Otherwise the first of the two scenes that
    // can be located is loaded, and none if neither is there.
    if (benchBoard)
        game.LoadSceneNow("Game");
    else
        for (const char* first : {"Splash", "Game"})
            if (engine::Resources::Locate(std::string("scenes/") + first + ".yaml")) {
                game.LoadSceneNow(first);
                break;
            }
}

BenchGame::~BenchGame() {
    // Quitting comes first, so that preferences changed by it are still committed. The installed
    // pointer is cleared last, before the object it points to is destroyed with the members.
    game.Quit();
    prefs->Commit();
    platform::Prefs::Install(nullptr);
}

void BenchGame::Frame() {
    // The measured time covers polling the window, the game's own frame and presenting the
    // picture.
    const auto start = std::chrono::steady_clock::now();
    if (window) {
        events.clear();  // the bench answers no window events: it sends its own touches
        window->PollEvents(events);
    }
    // The step does not depend on how long the frame really took, so 120 frames are two seconds of
    // game time on a fast or a slow machine.
    clock.Advance(1.0 / 60.0);
    game.Frame();
    if (drawing)
        drawing->Present();
    if (recording) {
        frameTimes.push_back(
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
        // Without graphics a 0 is stored, so that both lists keep one entry for each recorded
        // frame.
        drawCalls.push_back(gfx ? gfx->stats().drawCalls : 0);
    }
}

void BenchGame::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

PanelGame* BenchGame::screen() {
    auto* nav = Tavik::UINavigationController::instance();
    // Null without a controller, and also when the panel is absent or of another type, since
    // dynamic_cast passes null on. The methods that call this test for it.
    return nav ? dynamic_cast<PanelGame*>(nav->GetPanel("STATIC")) : nullptr;
}

GameModel* BenchGame::model() {
    PanelGame* panel = screen();
    return panel ? panel->model.get() : nullptr;
}

bool BenchGame::CanShoot() {
    PanelGame* panel = screen();
    return panel && panel->CanInteraction(false);
}

// Pieces already on their way out are not counted; without a model the answer is 0.
int BenchGame::Pieces() {
    GameModel* m = model();
    int count = 0;
    if (m)
        for (const auto& u : m->units)
            count += u && !u->willRemove() ? 1 : 0;
    return count;
}

// Answers the position of the ball farthest from the origin that is ready, is staying and has the
// current piece's shape. Nothing when no piece is waiting or none matches.
std::optional<glm::vec3> BenchGame::Target() {
    GameModel* m = model();
    VUnit* current = m ? m->currUnit.TryGet() : nullptr;
    if (!current)
        return std::nullopt;
    VUnit* best = nullptr;
    // Below any length, so a matching ball at the very origin can still be chosen.
    float farthest = -1;
    for (const auto& u : m->units) {
        if (!u || !u->isReady() || u->willRemove() || u->type() != UnitType::Ball || u->shape() != current->shape())
            continue;
        const float distance = glm::length(u->pos());
        if (distance > farthest) {
            farthest = distance;
            best = u.TryGet();
        }
    }
    if (!best)
        return std::nullopt;
    return best->pos();
}

glm::vec2 BenchGame::WorldToScreen(const glm::vec3& world) {
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
}

namespace {

glm::vec3 Direction(const glm::vec3& target) {
    // A vector of almost no length has no usable direction to normalise, so a target within 0.01
    // of the origin counts as straight down.
    return glm::length(target) > 0.01f ? glm::normalize(target) : glm::vec3(0, -1, 0);
}

}  // namespace

// The finger goes down 2 units from the origin on the line to the target, however far the target
// is: for (3, 4, 0) the direction is (0.6, 0.8, 0) and the touch lands at (1.2, 1.6, 0) in the
// world.
void BenchGame::AimStart(const glm::vec3& target) {
    touches.Push(
        engine::PointerEvent{engine::PointerEvent::Phase::Down, 0, WorldToScreen(Direction(target) * 2.0f), 0});
}

void BenchGame::AimMove(const glm::vec3& target, float fraction) {
    // Moves in a straight line on the screen: fraction 0 is the point of AimStart, 1 the point of
    // AimRelease.
    const glm::vec2 from = WorldToScreen(Direction(target) * 2.0f);
    const glm::vec2 to = WorldToScreen(Direction(target) * 4.0f);
    touches.Push(engine::PointerEvent{engine::PointerEvent::Phase::Move, 0, from + (to - from) * fraction, 0});
}

void BenchGame::AimRelease(const glm::vec3& target) {
    touches.Push(engine::PointerEvent{engine::PointerEvent::Phase::Up, 0, WorldToScreen(Direction(target) * 4.0f), 0});
}

void BenchGame::Shoot(const glm::vec3& target) {
    AimStart(target);
    Frame();
    // The fractions run 0.2, 0.4 and so on to 1.0, each with a frame of its own, so the drag
    // arrives as separate moves and ends where the finger is lifted. A whole shot takes 1 + 5 + 1
    // = 7 frames.
    for (int i = 1; i <= 5; ++i) {
        AimMove(target, static_cast<float>(i) / 5.0f);
        Frame();
    }
    AimRelease(target);
    Frame();
}
