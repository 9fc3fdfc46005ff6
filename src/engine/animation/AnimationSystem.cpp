/*
 * Drives tweens, clip players and particle systems once a frame for the running engine. `Get()`
 * makes the system and hooks `Step()` into the engine's animation stage, while components add and
 * remove themselves through plain pointer lists. Those lists may change while `Step()` walks them,
 * and `depth` tells `Drop()` whether that is so.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Holder {
    std::unique_ptr<AnimationSystem> system;
    Ref<Engine> engine;
};
Holder& held() {
    static Holder h;
    return h;
}

// Takes an item out of a list, and does nothing when it is not there. During a pass the slot must
// stay, since erasing it would shift the next item under the running index and skip it.
template <class T>
void Drop(std::vector<T*>& list, T& item, int depth) {
    auto it = std::find(list.begin(), list.end(), &item);
    if (it == list.end())
        return;
    if (depth > 0)
        *it = nullptr;  // the pass in progress skips it; compacted afterwards
    else
        list.erase(it);
}

}  // namespace

AnimationSystem::~AnimationSystem() = default;

AnimationSystem& AnimationSystem::Get() {
    Engine& engine = Engine::Get();
    Holder& h = held();
    // A system made for an earlier engine is replaced, and its lists and tweens go with it.
    if (!h.system || h.engine.TryGet() != &engine) {
        h.system.reset(new AnimationSystem());
        h.engine = Ref<Engine>(engine);
        AnimationSystem* s = h.system.get();
        engine.AddStage(Stage::Animation, {s, [s] { s->Step(); }});
    }
    return *h.system;
}

AnimationSystem* AnimationSystem::Find() {
    Holder& h = held();
    if (!h.system || !Engine::Exists() || h.engine.TryGet() != &Engine::Get())
        return nullptr;
    return h.system.get();
}

void AnimationSystem::Add(Animation& animation) {
    if (std::find(animations.begin(), animations.end(), &animation) == animations.end())
        animations.push_back(&animation);
}

void AnimationSystem::Remove(Animation& animation) {
    Drop(animations, animation, depth);
}

void AnimationSystem::Add(ParticleSystem& particles) {
    if (std::find(particleSystems.begin(), particleSystems.end(), &particles) == particleSystems.end())
        particleSystems.push_back(&particles);
}

void AnimationSystem::Remove(ParticleSystem& particles) {
    Drop(particleSystems, particles, depth);
}

void AnimationSystem::Step() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    tweenManager.Update(unscaled, scaled);

    ++depth;
    // The count is taken first, so a component added during this loop waits for the next frame.
    // Indexing matters too, as an addition may move the list's storage.
    for (std::size_t i = 0, n = animations.size(); i < n; ++i) {
        Animation* a = animations[i];
        if (!a)
            continue;
        // One failing component is logged and the rest still run; catching here also makes sure
        // `depth` comes down again.
        try {
            a->Advance(scaled);
        } catch (...) {
            Log::Exception(std::current_exception(), "Animation");
        }
    }
    for (std::size_t i = 0, n = particleSystems.size(); i < n; ++i) {
        ParticleSystem* p = particleSystems[i];
        if (!p)
            continue;
        try {
            p->Simulate(p->useUnscaledTime ? unscaled : scaled);
        } catch (...) {
            Log::Exception(std::current_exception(), "ParticleSystem");
        }
    }
    --depth;
    std::erase(animations, nullptr);
    std::erase(particleSystems, nullptr);
}

}  // namespace engine
