#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class RoutineRunner;

/// The places in a frame where the engine's subsystems do their work, in frame order:
/// window events; pending `Started` hooks; physics steps (`PhysicsStep` hooks, then `Solver`, then
/// contacts, which the solver delivers); `Input` (gestures first, then widget events); `Frame`
/// hooks; routines; `Animation` (tweens, clips, particles); `LateFrame` hooks; `Draw`; end-of-frame
/// waits; destruction; a requested scene load; `Commit` (the preference commit).
enum class Stage { Events, Solver, Input, Animation, Draw, Commit };

/// The running game: its scenes, its clock and the frame loop. One exists at a time; the program
/// and each test make their own. With a manual clock and no window the whole game runs as fast as
/// the processor allows.
class Engine final : public Tracked {
public:
    explicit Engine(Clock& clock, std::uint32_t seed = 1);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that exists; throws `std::logic_error` when none does.
    static Engine& Get();
    static bool Exists();

    Clock& clock() const { return clockSource; }
    Scene& activeScene() const { return *active; }
    Scene& persistentScene() const { return *persistent; }
    Scene& templateScene() const { return *templates; }

    /// Keeps a root object (or the root of the given one) alive across scene loads.
    void KeepAcrossLoads(Object& object);

    /// Fills a fresh scene for a key; installed by the content layer. Hooks of the loaded objects
    /// run inside, after every object and reference exists.
    using SceneBuilder = std::function<void(Scene& scene)>;
    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder = std::move(builder); }
    /// Asks for a scene load at the end of the current frame; the caller runs on meanwhile. A later
    /// request in the same frame replaces an earlier one.
    void LoadScene(std::string key);
    /// Loads a scene now; for start-up and tests, never from inside a frame.
    void LoadSceneNow(const std::string& key);
    const std::string& requestedScene() const { return requested; }
    /// Raised after a scene load has built and started its scene.
    Relay<Scene&> sceneLoaded;
    /// Raised before the old scene's objects are destroyed.
    Relay<Scene&> sceneUnloading;

    /// Adds subsystem work at a stage of every frame; runs in the order added.
    void AddStage(Stage stage, Callback<> work);

    /// Runs one frame, reading the clock for its length.
    void Frame();
    /// Runs frames with a manual clock, advancing it by `step` before each.
    void RunFrames(ManualClock& manual, int count, double step = 1.0 / 60.0);

    /// Pauses or resumes the application (the window was minimised or restored).
    void SetPaused(bool paused);
    bool isPaused() const { return pausedState; }
    Relay<bool> applicationPaused;
    /// Asks the loop to end after this frame; raises `quitting` once.
    void Quit();
    bool quitRequested() const { return quitAsked; }
    /// A scene is being built from its content: a content fault thrown by a hook now fails the load.
    bool isBuildingScene() const { return building; }
    Relay<> quitting;

    RoutineRunner& routines() const { return *runner; }

    /// Deferred and immediate destruction; memory is freed at the end of the frame either way.
    void Destroy(Object& object, bool immediate);
    void Destroy(Component& component, bool immediate);
    /// Runs pending destruction now (the destruction step of a frame).
    void FlushDestruction();

    // Used by objects and components to reach the hook lists.
    void OnEnabled(Component& c);
    void OnDisabled(Component& c);
    void CollectGarbage(std::unique_ptr<Object> object);
    void CollectGarbage(std::unique_ptr<Component> component);

private:
    void RunHooks(void (*call)(Component&));
    void RunStage(Stage stage);
    void RunStarts();
    void FinishDestroy(Object& object);
    void DoSceneLoad(const std::string& key);
    void FreeGarbage();

    Clock& clockSource;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> templates;
    std::unique_ptr<RoutineRunner> runner;
    SceneBuilder sceneBuilder;
    bool building = false;
    std::string requested;
    bool loadRequested = false;
    std::vector<std::vector<Callback<>>> stages;
    std::vector<Component*> live;  // enabled components, in the order they became so
    std::vector<Component*> pendingStart;
    std::vector<Ref<Tracked>> pendingDestroy;
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    double lastClock = 0;
    double physicsTime = 0;
    bool pausedState = false;
    bool quitAsked = false;
    bool inFrame = false;
};

/// Copies an object with its children and components. References that point inside the original
/// are remapped to the copy; others are kept. The copy goes under `parent` (nullptr: a root of the
/// active scene) with the original's local transform, or its world transform when
/// `worldPositionStays`. Its hooks run inside this call.
Object& Instantiate(const Object& original, Object* parent = nullptr, bool worldPositionStays = false);
/// Copies an object as a new root of `scene`; hooks run unless that scene holds templates. With
/// `activate` false the copy is left inactive, so that its hooks wait for `setActive(true)`.
Object& Instantiate(const Object& original, Scene& scene, bool activate = true);

/// Destroys at the destruction step of this frame.
void Destroy(Object& object);
void Destroy(Component& component);
/// Destroys now: hooks run and handles die inside the call; memory is freed at the end of the frame.
void DestroyImmediate(Object& object);
void DestroyImmediate(Component& component);

/// The first component of type T on an active object of the active scene, else of the kept scene.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    std::vector<T*> found;
    Engine& e = Engine::Get();
    e.activeScene().CollectComponents(found, includeInactive);
    if (found.empty())
        e.persistentScene().CollectComponents(found, includeInactive);
    return found.empty() ? nullptr : found.front();
}
/// The first active object with this tag in the active scene, else in the kept scene.
Object* FindWithTag(std::string_view tag);
/// Every active object with this tag, the active scene's first.
std::vector<Object*> FindObjectsWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    Engine& e = Engine::Get();
    e.activeScene().CollectComponents(found, includeInactive);
    e.persistentScene().CollectComponents(found, includeInactive);
    return found;
}

}  // namespace engine
