/*
 * Runs the game: Frame drives stages, hooks, physics steps, routines, destruction and scene loads
 * in a fixed order. Components enter the live list through OnEnabled and leave it through
 * OnDisabled, and the hook passes walk that list. Destruction has two steps: Destroy runs the
 * hooks and moves ownership to the dead lists, and FreeGarbage releases the memory at the end of
 * the frame, so raw pointers held by a running loop stay valid until then. Instantiate copies an
 * object tree and holds its hooks back until the fields are set.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ComponentTypes.h"
#include "engine/core/FieldCopy.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/core/TimeState.h"

namespace engine {
namespace {
Engine* current = nullptr;

// Unlike Guard in Component.cpp, this logs a ContentError like any other exception, even while a
// scene is being built.
template <class F>
void Guarded(Component& c, const char* hook, F&& f) {
    try {
        f();
    } catch (...) {
        Log::Exception(std::current_exception(), c.typeName() + "." + hook);
    }
}
}  // namespace

// Component makes this struct a friend, which gives it access to the protected hooks. The
// functions that take only a component match the pointer type RunHooks expects.
struct HookCalls {
    static void Frame(Component& c) {
        Guarded(c, "Frame", [&] { c.Frame(); });
    }
    static void LateFrame(Component& c) {
        Guarded(c, "LateFrame", [&] { c.LateFrame(); });
    }
    static void PhysicsStep(Component& c) {
        Guarded(c, "PhysicsStep", [&] { c.PhysicsStep(); });
    }
    static void Started(Component& c) {
        Guarded(c, "Started", [&] { c.Started(); });
    }
    static void Destroyed(Component& c) {
        Guarded(c, "Destroyed", [&] { c.Destroyed(); });
    }
    static void Paused(Component& c, bool p) {
        Guarded(c, "ApplicationPaused", [&] { c.ApplicationPaused(p); });
    }
    static void Quitting(Component& c) {
        Guarded(c, "ApplicationQuitting", [&] { c.ApplicationQuitting(); });
    }
};

// Stages are indexed by enumerator value, so Commit must stay the highest one or AddStage and
// RunStage would index past the end.
Engine::Engine(Clock& clock, std::uint32_t seed)
    : clockSource(clock),
      active(std::make_unique<Scene>("")),
      persistent(std::make_unique<Scene>("KeptAcrossLoads")),
      templates(std::make_unique<Scene>("Templates")),
      runner(std::make_unique<RoutineRunner>()),
      stages(static_cast<std::size_t>(Stage::Commit) + 1) {
    // Thrown before current is assigned, so a failed second engine leaves the first one
    // registered.
    if (current)
        throw std::logic_error("only one engine may exist at a time");
    current = this;
    Random::Shared().Seed(seed);
    // The XOR with a nonzero constant gives the two generators different seeds, whatever seed is
    // passed in.
    Random::Looks().Seed(seed ^ 0x9e3779b9u);
    lastClock = clock.Monotonic();
    detail::ResetTime(lastClock);
}

Engine::~Engine() {
    // Tear down without hooks into half-destroyed subsystems: the scenes die, then the runner.
    for (auto* scene : {active.get(), persistent.get()})
        for (auto& o : scene->objects)
            o->destroying = true;
    active.reset();
    persistent.reset();
    templates.reset();
    runner.reset();
    deadObjects.clear();
    deadComponents.clear();
    // Cleared last, so Engine::Exists() is still true for destructors that run during the teardown
    // above.
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current)
        throw std::logic_error("no engine exists");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

// Moves the whole tree that contains the object, not just the object, because ownership changes at
// the root. Calling it again for a kept object does nothing; an object in the templates scene
// throws.
void Engine::KeepAcrossLoads(Object& object) {
    Object& root = object.root();
    if (&root.scene() == persistent.get())
        return;
    if (&root.scene() != active.get())
        throw std::logic_error("only objects of the running scene can be kept across loads");
    active->RemoveRoot(root);
    active->Transfer(root, *persistent);
    persistent->AddRoot(root);
}

// Only records the request, which Frame carries out after its hooks and drawing. With several
// calls before that point, the last key wins.
void Engine::LoadScene(std::string key) {
    requested = std::move(key);
    loadRequested = true;
}

void Engine::LoadSceneNow(const std::string& key) {
    DoSceneLoad(key);
}

// Replaces the running scene within this call. Kept objects survive because only the roots of the
// active scene are destroyed. If the builder throws, the partly built new scene stays active and
// sceneLoaded is not dispatched.
void Engine::DoSceneLoad(const std::string& key) {
    sceneUnloading.Dispatch(*active);
    // Everything of the old scene is destroyed with its hooks, then the new one is built.
    std::vector<Object*> roots = active->rootObjects;
    // Walks a copy of the root list, because each Destroy removes its root from the scene.
    for (auto* r : roots)
        Destroy(*r, true);
    // Carries out the delayed destructions that are still queued, including any the hooks above
    // asked for, before the old scene is replaced.
    FlushDestruction();
    auto old = std::move(active);
    active = std::make_unique<Scene>(key);
    for (auto& o : old->objects)
        deadObjects.push_back(std::move(o));
    if (sceneBuilder) {
        // While this is set, Guard lets a ContentError out of a hook so that it fails the load. It
        // is cleared on both paths; left set, later content faults would escape from ordinary
        // hooks.
        building = true;
        try {
            sceneBuilder(*active);
        } catch (...) {
            building = false;
            throw;
        }
        building = false;
    }
    sceneLoaded.Dispatch(*active);
}

void Engine::AddStage(Stage stage, Callback<> work) {
    stages[static_cast<std::size_t>(stage)].push_back(std::move(work));
}

// Work runs in the order it was added, and an exception ends only the item that threw it.
void Engine::RunStage(Stage stage) {
    auto& list = stages[static_cast<std::size_t>(stage)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            list[i]();
        } catch (...) {
            Log::Exception(std::current_exception(), "engine stage");
        }
    }
}

void Engine::RunHooks(void (*call)(Component&)) {
    // The count is fixed up front, so components enabled by a hook during this pass wait for the
    // next one. Indexing rather than iterators keeps the loop valid when OnEnabled makes the list
    // grow.
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live[i];
        // A null slot belongs to a component disabled since the last compaction. One that is
        // enabled but not yet started is skipped, which keeps Started ahead of its first Frame.
        if (c && c->started && c->enabledState)
            call(*c);
    }
}

void Engine::RunStarts() {
    // A Started hook may enable more components; they start in the same pass.
    for (int guard = 0; guard < 16 && !pendingStart.empty(); ++guard) {
        std::vector<Component*> batch;
        // Swapped out so that hooks can add to pendingStart while the batch runs. At most 16
        // batches run per call; components that keep enabling others beyond that wait for the next
        // frame.
        batch.swap(pendingStart);
        for (Component* c : batch) {
            // OnDisabled cleans pendingStart but not this batch, so a component disabled or
            // destroyed by an earlier hook is caught here. The started test covers one that was
            // queued twice.
            if (!c || c->started || !c->enabledState)
                continue;
            c->started = true;
            HookCalls::Started(*c);
        }
    }
}

void Engine::Frame() {
    inFrame = true;
    const double now = clockSource.Monotonic();
    detail::AdvanceTime(now);
    Log::Flush();

    RunStage(Stage::Events);
    // Runs after Events and before the first hook pass, so components enabled by event work are
    // started in time for this frame's PhysicsStep and Frame.
    RunStarts();

    physicsTime += std::min(Time::unscaledDeltaTime(), Time::maximumDeltaTime) * Time::timeScale();
    int steps = 0;
    // Runs as many fixed steps as the stored time holds and carries the rest over. With a step of
    // 0.02 and 0.05 stored, two steps run and 0.01 remains for the next frame.
    while (physicsTime >= Time::fixedDeltaTime && steps < 8) {
        physicsTime -= Time::fixedDeltaTime;
        ++steps;
        RunHooks(&HookCalls::PhysicsStep);
        RunStage(Stage::Solver);
    }
    // Reaching the limit of eight drops the remaining time, so a slow frame does not pass its
    // backlog on to the next one.
    if (steps == 8)
        physicsTime = 0;

    RunStage(Stage::Input);
    RunHooks(&HookCalls::Frame);
    runner->Tick();
    RunStage(Stage::Animation);
    RunHooks(&HookCalls::LateFrame);
    RunStage(Stage::Draw);
    runner->TickEndOfFrame();
    // Delayed destruction waits until after drawing, so an object destroyed in a Frame hook still
    // takes part in LateFrame and Draw of the same frame.
    FlushDestruction();
    if (loadRequested) {
        // Cleared before the load, so one that throws is not tried again on the next frame.
        loadRequested = false;
        DoSceneLoad(requested);
    }
    RunStage(Stage::Commit);
    // Comes last because loops, stages and the scene load above may still hold pointers to
    // destroyed objects.
    FreeGarbage();
    inFrame = false;
}

// The manual clock must be the one the engine was built with, or the frames see no time pass.
// Sixty frames with a step of 1.0 / 60 simulate about one second. A Quit ends the loop before the
// next frame.
void Engine::RunFrames(ManualClock& manual, int count, double step) {
    for (int i = 0; i < count && !quitAsked; ++i) {
        manual.Advance(step);
        Frame();
    }
}

void Engine::SetPaused(bool paused) {
    if (paused == pausedState)
        return;
    pausedState = paused;
    // Iterates over a copy, because a hook may enable components and make the live list
    // reallocate.
    for (Component* c : std::vector<Component*>(live))
        if (c && c->enabledState)
            HookCalls::Paused(*c, paused);
    applicationPaused.Dispatch(paused);
    if (!paused)
        lastClock = clockSource.Monotonic();
}

void Engine::Quit() {
    if (quitAsked)
        return;
    // Set before the hooks, so a Quit called from one of them returns at once.
    quitAsked = true;
    for (Component* c : std::vector<Component*>(live))
        if (c && c->enabledState)
            HookCalls::Quitting(*c);
    quitting.Dispatch();
}

void Engine::OnEnabled(Component& c) {
    live.push_back(&c);
    // A component enabled again after its start goes back on the live list only, so Started does
    // not run twice.
    if (!c.started)
        pendingStart.push_back(&c);
}

void Engine::OnDisabled(Component& c) {
    if (auto it = std::find(live.begin(), live.end(), &c); it != live.end())
        *it = nullptr;
    // A component enabled and destroyed before its start must not be started from freed memory.
    std::erase(pendingStart, &c);
}

// The delayed form queues the object once and returns; the immediate form destroys the whole tree
// within the call. A call for an object already being destroyed does nothing, so hooks may repeat
// it.
void Engine::Destroy(Object& object, bool immediate) {
    if (object.destroying)
        return;
    if (!immediate) {
        if (!object.destroyRequested) {
            object.destroyRequested = true;
            pendingDestroy.emplace_back(&object);
        }
        return;
    }
    // Hooks first, below before above, then the handles die, then the object leaves its parent.
    std::vector<Object*> order;
    std::vector<Object*> stack{&object};
    // Lists each parent before its children, so the reverse walk below reaches children first. For
    // A with children B and C the order is A, C, B, and the hooks run for B, C, A.
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        for (auto* c : o->childObjects)
            stack.push_back(c);
    }
    // The whole tree is marked before any hook runs, so a hook that destroys another object of
    // this tree returns at once instead of destroying it twice.
    for (auto* o : order)
        o->destroying = true;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        for (auto& c : (*it)->componentList) {
            if (c->destroying)
                continue;
            c->destroying = true;
            if (c->enabledState) {
                c->enabledState = false;
                OnDisabled(*c);
                Guarded(*c, "Disabled", [&] { c->Disabled(); });
            }
            // Comes after Disabled, so routines started by that hook are stopped as well.
            runner->StopAll(*c);
            if (c->created)
                HookCalls::Destroyed(*c);
            c->Kill();
        }
    }
    FinishDestroy(object);
}

// Detaches the top object from its parent or scene, then moves each object of the tree from the
// scene's ownership to the dead list. The memory stays until FreeGarbage.
void Engine::FinishDestroy(Object& object) {
    Scene& scene = *object.ownerScene;
    if (object.parentObject)
        std::erase(object.parentObject->childObjects, &object);
    else
        scene.RemoveRoot(object);
    object.parentObject = nullptr;
    std::vector<Object*> order{&object};
    // The list grows while it is walked, so this reaches every descendant without recursion.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (auto* c : order[i]->childObjects)
            order.push_back(c);
    for (auto* o : order) {
        o->Kill();
        auto it = std::find_if(scene.objects.begin(), scene.objects.end(), [&](auto& p) { return p.get() == o; });
        if (it != scene.objects.end()) {
            deadObjects.push_back(std::move(*it));
            scene.objects.erase(it);
        }
    }
}

void Engine::Destroy(Component& component, bool immediate) {
    if (component.destroying)
        return;
    // A component may be queued more than once; later entries have no effect because destroying is
    // set by then.
    if (!immediate) {
        pendingDestroy.emplace_back(&component);
        return;
    }
    component.destroying = true;
    if (component.enabledState) {
        component.enabledState = false;
        OnDisabled(component);
        Guarded(component, "Disabled", [&] { component.Disabled(); });
    }
    runner->StopAll(component);
    if (component.created)
        HookCalls::Destroyed(component);
    component.Kill();
    auto& list = component.owner->componentList;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
    if (it != list.end()) {
        // Ownership moves out before the erase, which would otherwise free the component while
        // callers still use it.
        deadComponents.push_back(std::move(*it));
        list.erase(it);
    }
}

void Engine::FlushDestruction() {
    // Goes by index and reads the size each time, because hooks may queue more destructions, which
    // are handled in the same pass.
    for (std::size_t i = 0; i < pendingDestroy.size(); ++i) {
        Tracked* t = pendingDestroy[i].TryGet();
        // The target was already destroyed, for example along with its parent earlier in this
        // loop.
        if (!t)
            continue;
        if (auto* o = dynamic_cast<Object*>(t))
            Destroy(*o, true);
        else if (auto* c = dynamic_cast<Component*>(t))
            Destroy(*c, true);
    }
    pendingDestroy.clear();
    // In Frame this comes after the last hook pass, so no RunHooks loop is indexing the list when
    // the entries move.
    std::erase(live, nullptr);
}

void Engine::CollectGarbage(std::unique_ptr<Object> object) {
    deadObjects.push_back(std::move(object));
}
void Engine::CollectGarbage(std::unique_ptr<Component> component) {
    deadComponents.push_back(std::move(component));
}

void Engine::FreeGarbage() {
    deadComponents.clear();
    deadObjects.clear();
}

// Free functions --------------------------------------------------------------------------------

void Destroy(Object& object) {
    Engine::Get().Destroy(object, false);
}
void Destroy(Component& component) {
    Engine::Get().Destroy(component, false);
}
void DestroyImmediate(Object& object) {
    Engine::Get().Destroy(object, true);
}
void DestroyImmediate(Component& component) {
    Engine::Get().Destroy(component, true);
}

namespace {
void CollectTagged(const Object& o, std::string_view tag, std::vector<Object*>& out, bool firstOnly) {
    // An inactive object hides its whole subtree from the search. With firstOnly, the first match
    // ends the rest of the walk.
    if (!o.activeInHierarchy() || (firstOnly && !out.empty()))
        return;
    if (o.CompareTag(tag))
        out.push_back(const_cast<Object*>(&o));
    for (auto* c : o.children())
        CollectTagged(*c, tag, out, firstOnly);
}

std::vector<Object*> Tagged(std::string_view tag, bool firstOnly) {
    std::vector<Object*> out;
    Engine& e = Engine::Get();
    // The running scene is searched before the kept one, so FindWithTag prefers a match there.
    // Within a tree, a parent comes before its children.
    for (Scene* s : {&e.activeScene(), &e.persistentScene()})
        for (auto* r : s->roots())
            CollectTagged(*r, tag, out, firstOnly);
    return out;
}
}  // namespace

Object* FindWithTag(std::string_view tag) {
    auto found = Tagged(tag, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> FindObjectsWithTag(std::string_view tag) {
    return Tagged(tag, false);
}

namespace detail {
struct Cloner {
    // Copies the tree's structure and plain values and records each original with its copy.
    // Component fields are left to Instantiate, since one may refer to an object that is cloned
    // later.
    static Object& Clone(const Object& from, Scene& scene, Object* parent, RemapTable& remap,
                         std::vector<std::pair<Component*, Component*>>& pairs) {
        Object& to = scene.CreateObject(from.name(), parent);
        to.objectTag = from.objectTag;
        to.objectLayer = from.objectLayer;
        to.selfActive = from.selfActive;
        to.position_ = from.position_;
        to.rotation_ = from.rotation_;
        to.scale_ = from.scale_;
        remap[&from] = &to;
        for (auto& c : from.componentList) {
            // A component being destroyed is left out and gets no entry in the remap table.
            if (c->destroying)
                continue;
            auto copy = ComponentTypes::Shared().CreateLike(*c);
            copy->isEnabled = c->isEnabled;
            remap[c.get()] = copy.get();
            // The raw pointers must be taken before the move below, which leaves copy null.
            pairs.emplace_back(c.get(), copy.get());
            to.AttachQuiet(std::move(copy));
        }
        for (auto* child : from.childObjects)
            Clone(*child, scene, &to, remap, pairs);
        return to;
    }

    static Object& Instantiate(const Object& original, Object* parent, bool worldPositionStays) {
        Engine& engine = Engine::Get();
        Scene& scene = parent ? parent->scene() : engine.activeScene();
        return Instantiate(original, scene, parent, worldPositionStays, true);
    }

    static Object& Instantiate(const Object& original, Scene& scene, Object* parent, bool worldPositionStays,
                               bool activate) {
        RemapTable remap;
        std::vector<std::pair<Component*, Component*>> pairs;
        // Built inactive, so that no hook runs before every field and reference is set.
        Object& copy = Clone(original, scene, parent, remap, pairs);
        // The root's own flag is switched off here and restored by setActive at the end; children
        // keep the flags copied from the original.
        copy.selfActive = false;
        copy.hierarchyActive = true;
        copy.RefreshHierarchyActive(false);
        for (auto& [from, to] : pairs)
            CopyFields(*from, *to, remap);
        copy.MarkDirty();
        // Without a parent the copied values are kept as they are. With one, position and rotation
        // are taken again from the original, while scale stays as copied.
        if (worldPositionStays && parent) {
            copy.setPosition(original.position());
            copy.setRotation(original.rotation());
        }
        // Activation comes last because it may run hooks that read the copied fields. A copy of an
        // inactive original stays inactive, and so does any copy made with activate false.
        if (activate)
            copy.setActive(original.selfActive);
        return copy;
    }
};
}  // namespace detail

Object& Instantiate(const Object& original, Object* parent, bool worldPositionStays) {
    return detail::Cloner::Instantiate(original, parent, worldPositionStays);
}

Object& Instantiate(const Object& original, Scene& scene, bool activate) {
    return detail::Cloner::Instantiate(original, scene, nullptr, false, activate);
}

}  // namespace engine
