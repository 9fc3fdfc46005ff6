/*
 * Wires the engine, the platform, the services and the game's own components together and runs the
 * frame loop. Run builds the parts as local variables, each after those it depends on, then
 * registers the components and connects the layers before the first scene is loaded. The loop
 * passes window events to the engine and the input, runs a frame, presents it and waits for the
 * pacer. A start-up step that throws its expected error ends Run through Fail.
 */
#include "app/Game.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/WidgetComponents.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Window.h"
#include "foundation/FoundationComponents.h"
#include "game/field/FieldComponents.h"
#include "game/prototype/PrototypeComponents.h"
#include "game/screens/ScreensComponents.h"
#include "game/screens/widgets/NavigationWidgetComponents.h"
#include "game/screens/widgets/WidgetCrossPromotion.h"
#include "platform/DataFolder.h"
#include "platform/PlatformComponents.h"
#include "platform/Prefs.h"
#include "services/LocalServices.h"
#include "services/ServicesComponents.h"
#include "services/device/VibrationControl.h"
#include "services/diagnostics/DebugControl.h"
#include "services/providers/PersistentAssetProvider.h"
#include "services/providers/StreamingAssetUtil.h"
#include "services/social/SocialControl.h"
#include "storage/StorageComponents.h"
#include "storage/snapshot/PersistentFiles.h"
#include "ui/UiComponents.h"
#include "ui/audio/Haptics.h"
#include "ui/localization/Localization2.h"
#include "ui/panels/UINavigationController.h"

namespace app {

namespace {
/// The layer names authored with the content.
struct LayerNames : engine::Settings {
    // ReadSettings fills this through Describe; a name's position in the list is the index of its
    // layer.
    std::vector<std::string> names;
    void Describe(engine::Fields& f) override { f("names", names); }
};

/// The calls between the UI and the services, which never see each other.
void ConnectUiAndServices() {
    // The cast carries the number over unchanged, so both enums must give the same number to the
    // same effect. Reordering one of them alone would change the vibrations without a compile
    // error.
    Tavik::Haptics::SetVibrator([](Tavik::HapticPattern pattern) {
        Tavik::VibrationControl::Vibrate(static_cast<Tavik::VibrationStyle>(pattern));
    });
    // The test comes first so that clearing the login handle does nothing when there is no
    // SocialControl.
    Tavik::UINavigationController::SetLoginHandleClearer([] {
        if (Tavik::SocialControl::IsExistInstance())
            Tavik::SocialControl::instance().ClearLoginHandle();
    });
    Tavik::Localization2::SetPackagedFileReader(
        [](std::string_view path, bool clean) { return Tavik::StreamingAssetUtil::ReadBytes(path, clean); });
    // Evaluated at each call, so the answer follows scene changes. The name is returned as a
    // string of its own, and nullopt means that there is no current scene.
    Tavik::SocialControl::currentSceneName = []() -> std::optional<std::string> {
        const auto& scene = Tavik::UINavigationController::scene();
        return scene ? std::optional<std::string>(scene->name) : std::nullopt;
    };
    // nullopt tells the caller that there is no navigation controller, as opposed to histories
    // that are merely empty.
    Tavik::DebugControl::SetHistorySource([]() -> std::optional<Tavik::DebugControl::Histories> {
        if (!Tavik::UINavigationController::instance())
            return std::nullopt;
        return Tavik::DebugControl::Histories{Tavik::UINavigationController::GetNavigationHistoryLog(),
                                              Tavik::UINavigationController::GetSceneHistoryLog(),
                                              Tavik::UINavigationController::GetPanelHistoryLog()};
    });
}

/// The data snapshot's files are those of the persistent-file provider.
class SnapshotFiles final : public Tavik::PersistentFiles {
public:
    // Each method asks impl() again instead of keeping a reference, so this class has no state and
    // follows whatever provider impl() returns at that moment.
    bool IsExists(std::string_view path) override { return Tavik::PersistentAssetProvider::impl().IsExists(path); }
    std::optional<std::string> ReadText(std::string_view path) override {
        return Tavik::PersistentAssetProvider::impl().ReadText(path);
    }
    void WriteText(std::string_view path, std::string_view content) override {
        Tavik::PersistentAssetProvider::impl().WriteText(path, content);
    }
};

}  // namespace

void ConnectLayers() {
    ConnectUiAndServices();
    Tavik::PersistentFiles::Install(std::make_shared<SnapshotFiles>());
}

void LoadLayerNames() {
    LayerNames layers;
    engine::Resources::ReadSettings("Layers", layers);
    // Stops at the shorter of the list and the engine's layer count: surplus names are ignored,
    // and layers beyond a short list are not touched.
    for (std::size_t i = 0; i < layers.names.size() && i < engine::Layers::count; ++i)
        engine::Layers::SetName(static_cast<int>(i), layers.names[i]);
}

// The shared table serves more than scene loading: Animation::Resolve compares a clip's component
// name with the name that this table gives for a component.
void RegisterComponents() {
    engine::ComponentTypes& types = engine::ComponentTypes::Shared();
    engine::gfx::RegisterGraphicsComponents(types);
    engine::RegisterPhysicsComponents(types);
    engine::RegisterAnimationComponents(types);
    engine::RegisterAudioComponents(types);
    engine::widgets::RegisterWidgetComponents(types);
    platform::RegisterPlatformComponents(types);
    Tavik::RegisterFoundationComponents(types);
    Tavik::RegisterStorageComponents(types);
    Tavik::RegisterUiComponents(types);
    Tavik::RegisterServicesComponents(types);
    RegisterFieldComponents(types);
    RegisterScreensComponents(types);
    RegisterCrossPromotionComponents(types);
    RegisterNavigationWidgetComponents(types);
    P3::RegisterPrototypeComponents(types);
}

namespace {

/// The scenes that the game may open with, the first that the content has: the splash scene, or
/// straight the game scene at the next level to play.
constexpr const char* firstScenes[] = {"Splash", "Game"};

/// Gives the window the game's icon when the content has one; a missing or unreadable picture
/// leaves the window system's own.
void SetWindowIcon(engine::Window& window) {
    const auto path = engine::Resources::Locate("atlases/icon.png");
    if (!path)
        return;
    // A GraphicsError becomes a warning here, so a bad picture does not stop the start-up.
    try {
        const engine::gfx::Image icon = engine::gfx::Image::Load(*path);
        window.SetIcon(icon.width(), icon.height(), icon.data());
    } catch (const engine::gfx::GraphicsError& e) {
        engine::Log::Warning("window icon: {}", e.what());
    }
}

// Returns the exit status as well as printing the line, so a catch block can leave Run in one
// statement.
int Fail(const std::string& line) {
    std::fprintf(stderr, "gorpy: %s\n", line.c_str());
    return 1;
}

}  // namespace

int Run(const Options& options) {
    engine::Log::SetVerbose(options.verbose);
    // The optional lets the constructor run inside a try block while the object lives on until Run
    // returns; prefs, window and graphics follow the same pattern. Locals are destroyed in reverse
    // order, so graphics goes before the window, and the window before the engine.
    std::optional<platform::DataFolder> data;
    try {
        data.emplace(options.dataDir);
    } catch (const platform::DataFolderError& e) {
        return Fail(e.what());
    }

    engine::SystemClock clock;
    // Tests whether a seed was given, not its value, so --seed 0 is honoured. The seed in use is
    // logged below, and passing it back with --seed starts the generator from the same number.
    const std::uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    engine::Engine engine(clock, seed);
    engine::Resources::SetRoot(platform::PackagedFolder());
    engine::Log::Info("content from {}, data in {}, seed {}", engine::Resources::root().string(), data->path().string(),
                      seed);

    std::optional<platform::Prefs> prefs;
    try {
        prefs.emplace(data->path());
    } catch (const platform::PrefsError& e) {
        return Fail(e.what());
    }
    platform::Prefs::Install(&*prefs);
    prefs->CommitEachFrame(engine);

    std::optional<engine::Window> window;
    try {
        window.emplace(engine::WindowSettings{.width = options.width, .height = options.height});
    } catch (const engine::WindowError& e) {
        return Fail(e.what());
    }
    SetWindowIcon(*window);
    std::optional<engine::gfx::Graphics> graphics;
    try {
        graphics.emplace();
    } catch (const engine::gfx::GraphicsError& e) {
        return Fail(e.what());
    }
    engine::DrawStep drawing(*window, *graphics);
    // Drawing happens inside engine.Frame() as its Draw stage, while the loop calls Present
    // afterwards. The callback refers to the local variable, so no frame may run once drawing is
    // gone.
    engine.AddStage(engine::Stage::Draw, engine::Callback<>([&drawing] { drawing.Draw(); }));

    engine::Audio audio(engine::OpenAudioDevice());
    audio.Attach(engine);
    engine::Input input;
    input.Attach(engine);
    // Drawable pixels per window point: a window 540 points wide with 1080 pixels across gives 2.
    // The max keeps a width of zero from causing a division by zero.
    auto density = [&] { return float(window->drawableSize().x) / float(std::max(1, window->size().x)); };
    input.settings().density = density();

    // ConnectLayers hooks into these services, so they come first; the result is held in a local
    // that outlives the loop.
    const Tavik::LocalServices services = Tavik::InstallLocalServices(engine, data->path());
    RegisterComponents();
    ConnectLayers();
    engine.SetSceneBuilder(&engine::Resources::BuildScene);
    try {
        LoadLayerNames();
        audio.LoadIndex();  // before any scene, so that content naming a missing sound fails
        for (const char* first : firstScenes) {
            // An absent splash scene falls through to the game scene, whereas a scene that is
            // present but throws while loading ends the start-up.
            if (engine::Resources::Locate(std::string("scenes/") + first + ".yaml")) {
                engine.LoadSceneNow(first);
                break;
            }
        }
    } catch (const std::exception& e) {
        // A fault in the content at start-up ends the process with its message.
        return Fail(e.what());
    }

    engine::FramePacer pacer(60);
    std::vector<engine::WindowEvent> events;
    while (!engine.quitRequested()) {
        events.clear();
        // While minimised, the loop skips the pacer below, so it has to block here; polling would
        // make it spin.
        if (window->minimized())
            window->WaitEvents(events, 100);
        else
            window->PollEvents(events);
        for (const auto& e : events) {
            switch (e.type) {
                case engine::WindowEvent::Type::Quit: engine.Quit(); break;
                case engine::WindowEvent::Type::Minimized: engine.SetPaused(true); break;
                case engine::WindowEvent::Type::Restored: engine.SetPaused(false); break;
                case engine::WindowEvent::Type::Resized: input.settings().density = density(); break;
                default: input.Push(e); break;
            }
        }
        // Tested again after the events, so that a Quit among them ends the loop without one more
        // frame.
        if (engine.quitRequested())
            break;
        if (window->minimized())
            continue;  // no work while minimised
        engine.Frame();
        drawing.Present();
        pacer.Wait();
    }
    engine.Quit();
    // Commits the last changes while the preferences still exist, and only then withdraws the
    // installed pointer, which refers to a local that is destroyed when Run returns.
    prefs->Commit();
    platform::Prefs::Install(nullptr);
    engine::Log::Info("quit cleanly");
    return 0;
}

}  // namespace app
