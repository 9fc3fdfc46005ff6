#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ClipAsset.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "ui/animation/ClipEventRelay.h"
#include "ui/panels/IClipPlayer.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

namespace Tavik {

/// Plays clips of an animation and calls back when a clip ends, then, as `onEndAction` says,
/// deactivates or destroys its own object. Playing also activates the object when it is off.
///
/// The end is found by one event at the clip's end that this component puts on the clip, after
/// clearing the clip's other events; a clip played without a callback and without an end action
/// ends silently. A callback given to a later play replaces the pending one; a play without one
/// keeps it, so it runs at the end of whichever clip ends next. Operations without a clip name use
/// the animation's default clip. A name the animation has no clip for is logged and ignored.
class AnimationEndListener : public engine::Component, public ClipEventReceiver, public IClipPlayer {
public:
    enum class ActionPreset { None = 0, Deactivate = 1, Destroy = 2 };

    /// The animation played.
    engine::Ref<engine::Animation> anim;
    /// The clip configured for this listener; `Stop` clears its events.
    engine::ClipAsset clip;
    ActionPreset onEndAction = ActionPreset::None;
    /// The name of the clip started last.
    std::string lastPlayedClip;

    void Describe(engine::Fields& fields) override;

    engine::Animation* targetAnimation() const { return anim.TryGet(); }
    const engine::ClipAsset& targetClip() const { return clip; }
    /// The length of the animation's default clip; 0 without one.
    float duration() const;
    /// The animation plays and this object is itself active.
    bool isPlaying() const;

    /// Clears the clip's events and, unless it is to end silently, puts the end event on it.
    void AddEndEventTo(engine::AnimationState& clip, engine::Callback<> onEnd = {});

    /// From the start, at the clip's current speed.
    void Play() override { Play(engine::Callback<>()); }
    void Play(engine::Callback<> onEnd);
    void Play(std::string_view name, engine::Callback<> onEnd = {});
    /// From the start at `speed`.
    void Play(engine::Callback<> onEnd, float speed);
    void Play(std::string_view name, engine::Callback<> onEnd, float speed);
    /// After `delay` seconds of game time (at once for 0 or less), at `speed`. A later play
    /// cancels a start still waiting.
    void Play(float delay, engine::Callback<> onEnd = {}, float speed = 1);
    void Play(float delay, std::string_view name, engine::Callback<> onEnd = {}, float speed = 1);

    /// Plays the clips one after another, the first after `delay`, and calls `onEnd` when the last
    /// has ended.
    void PlaySequence(std::vector<std::string> names, engine::Callback<> onEnd = {}, float speed = 1);
    void PlaySequence(float delay, std::vector<std::string> names, engine::Callback<> onEnd = {}, float speed = 1);

    /// Plays from the normalised time `progress` (0 start, 1 end).
    void Resume(float progress, engine::Callback<> onEnd = {}, float speed = 1);
    void Resume(float progress, std::string_view name, engine::Callback<> onEnd = {}, float speed = 1);

    /// Cancels a waiting start, the sequence and the pending callback, clears the configured
    /// clip's events and stops the animation.
    void Stop() override;
    /// The default clip's length, for a toast that ends with it.
    float clipLength() const override { return duration(); }

    /// The end event's handler.
    void OnEnd();
    void OnClipEvent(const engine::ClipEvent& event) override;

protected:
    void Destroyed() override;

private:
    std::string DefaultName() const;
    engine::AnimationState* StateFor(std::string_view name, const char* operation) const;
    void CancelDelay();
    void PlayNow(const std::string& name, engine::Callback<> onEnd, std::optional<float> speed);
    void SequenceStep(bool first, float delay, engine::Callback<> onEnd, float speed);

    engine::Callback<> onEnd;
    Task delayCall;
    std::optional<std::vector<std::string>> sequence;
};

}  // namespace Tavik
