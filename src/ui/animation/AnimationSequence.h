#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "ui/animation/ClipEventRelay.h"

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
}  // namespace engine

namespace Tavik {

enum class AnimationSequenceEventType { Start = 0, AtTime = 1, Interval = 2, Finish = 3 };
enum class AnimationSequenceEventAction { Handle = 0, Sound = 1 };

/// Starts several animations together, each after its own delay, and calls back when the one that
/// ends last has ended. Each item plays its animation's default clip.
class AnimationSequence : public engine::Component, public ClipEventReceiver {
public:
    /// One animation of the sequence. The event fields are authored data that playing does not read.
    struct SequenceItem {
        engine::Ref<engine::Animation> anim;
        float delay = 0;
        AnimationSequenceEventType eventType = AnimationSequenceEventType::Start;
        AnimationSequenceEventAction eventAction = AnimationSequenceEventAction::Handle;
        std::string eventName;
        std::string eventSound;
        float eventInterval = 0;
        float eventAtTime = 0;

        void Describe(engine::Fields& fields);
        /// Its default clip's length (0 without one) plus its delay.
        float duration() const;
    };

    bool autoPlay = true;
    std::vector<SequenceItem> items;

    void Describe(engine::Fields& fields) override;

    /// The longest item's duration; 0 without items.
    float duration() const;
    /// Some item's animation plays.
    bool isPlaying() const;

    /// Stops what runs, then starts every item from its start, the delayed ones after their delay.
    /// `onEnd` runs when the first of the longest items ends.
    void Play(engine::Callback<> onEnd = {});
    /// Cancels the waiting starts and the end callback and stops every item.
    void Stop();
    /// Plays the animation's default clip after `delay` seconds of game time, activating its object
    /// then when needed. A start still waiting for the same animation is cancelled.
    void AddDelayPlay(engine::Animation& anim, float delay);
    /// Calls `onEvent` once when the clip ends; nothing for an empty callback.
    void AddEvent(engine::AnimationState& clip, engine::Callback<> onEvent = {});

    /// The end event's handler.
    void OnAnimationEvent(const engine::ClipEvent& event);
    void OnClipEvent(const engine::ClipEvent& event) override;

protected:
    void Started() override;

private:
    std::map<const engine::AnimationState*, Task> delays;
    std::map<const engine::AnimationClip*, engine::Callback<>> events;
};

}  // namespace Tavik
