#pragma once

#include <vector>

#include "engine/animation/TweenManager.h"
#include "engine/core/Tracked.h"

namespace engine {

class Animation;
class ParticleSystem;

/// The frame's animation work for the running engine: tweens first, then clip players, then
/// particle systems, at the engine's animation stage (after routines, before `LateFrame`).
/// Made on first use and bound to the engine that runs then; a later engine gets a fresh one.
class AnimationSystem final : public Tracked {
public:
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    ~AnimationSystem() override;

    /// The system of the running engine; throws `std::logic_error` when no engine exists.
    static AnimationSystem& Get();
    /// The system of the running engine if one was made, else nullptr.
    static AnimationSystem* Find();

    TweenManager& tweens() { return tweenManager; }

    // Components join while they are enabled.
    void Add(Animation& animation);
    void Remove(Animation& animation);
    void Add(ParticleSystem& particles);
    void Remove(ParticleSystem& particles);

    /// One frame of work; the engine calls it at its animation stage.
    void Step();

private:
    AnimationSystem() = default;

    TweenManager tweenManager;
    std::vector<Animation*> animations;
    std::vector<ParticleSystem*> particleSystems;
    int depth = 0;
};

}  // namespace engine
