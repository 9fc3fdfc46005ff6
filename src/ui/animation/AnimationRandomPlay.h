#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "ui/animation/ClipEventRelay.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace Tavik {

/// Plays a clip again and again with random pauses between: after an optional random start delay
/// the clip plays once; each time it ends a pause of `delayRangeMin` to `delayRangeMax` seconds
/// follows before it plays again. An authored ping-pong clip plays forward, at once backward, and
/// then pauses; the end of the backward pass is heard at the clip's start. While this component runs the clip plays
/// once per cycle; disabling it cancels a pending pause and gives the clip its own wrap mode back.
class AnimationRandomPlay : public engine::Component, public ClipEventReceiver {
public:
    engine::Ref<engine::Animation> anim;
    /// The clip played; the animation's default clip when left empty.
    engine::ClipAsset clip;
    bool autoStart = true;
    float startDelayRangeMin = 0;
    float startDelayRangeMax = 0;
    float delayRangeMin = 2;
    float delayRangeMax = 5;

    void Describe(engine::Fields& fields) override;

    /// Starts one cycle: the start delay, if any, then the clip.
    void Play();

    /// The end event's handler.
    void OnEnd();
    void OnClipEvent(const engine::ClipEvent& event) override;

    /// +1 while the next play runs forward, -1 backward.
    int direction() const { return dir; }

protected:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    engine::AnimationState* State() const;
    void Prepare();
    void SetEndEvent(engine::AnimationState& state, bool backward);
    void Release();
    void PlayClip();
    void PlayAfter(float delay);
    void CancelDelay();

    engine::WrapMode wrapMode = engine::WrapMode::Once;
    int dir = 1;
    bool remembered = false;
    Task delayCall;
};

}  // namespace Tavik
