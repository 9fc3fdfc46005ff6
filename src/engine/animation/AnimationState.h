#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// One clip as one player plays it: its own time, speed, wrap mode, weight and events. The
/// events start as a copy of the clip's; changing them here changes nothing for other players
/// of the same clip. Owned by its `Animation`.
class AnimationState {
public:
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::string& name() const { return stateName; }
    const AnimationClip& clip() const { return *clipData; }
    const std::shared_ptr<const AnimationClip>& sharedClip() const { return clipData; }
    float length() const { return clipData->length; }

    /// Seconds into the clip. Looping and ping-pong states count on past the length (and below
    /// 0 backward); the pose is taken at the time wrapped into the clip.
    float time() const { return timeValue; }
    /// Moves the play head without passing what lies between; events at the new time run on the
    /// next step, as at a start.
    void setTime(float seconds);
    /// `time` over `length`; 0 for a clip of no length.
    float normalizedTime() const;
    void setNormalizedTime(float value);
    /// 1 plays forward at the clip's pace; negative values play backward.
    float speed() const { return speedValue; }
    void setSpeed(float value) { speedValue = value; }
    WrapMode wrapMode() const { return mode; }
    /// `Default` takes the clip's own mode.
    void setWrapMode(WrapMode value);
    /// An enabled state plays: its time moves every frame and it shapes the pose by its weight.
    bool enabled() const { return isEnabled; }
    void setEnabled(bool value);
    float weight() const { return weightValue; }
    void setWeight(float value) { weightValue = value; }

    /// In time order.
    const std::vector<ClipEvent>& events() const { return eventList; }
    /// Adds an event, keeping the order; an event placed at or beyond the length fires when the
    /// state reaches its end, also on a frame that runs past it.
    void AddEvent(ClipEvent event);
    void ClearEvents();

private:
    friend class Animation;
    AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip, WrapMode mode);

    std::string stateName;
    std::shared_ptr<const AnimationClip> clipData;
    float timeValue = 0;
    float speedValue = 1;
    float weightValue = 0;
    WrapMode mode;
    bool isEnabled = false;
    bool fresh = true;  // the next step counts what sits at the current time as passed
    bool fading = false;
    bool stopWhenFaded = false;
    float fadeTarget = 1;
    float fadeRate = 0;
    std::vector<ClipEvent> eventList;
    std::uint32_t eventVersion = 0;
    std::vector<std::size_t> bindings;  // per curve of the clip, its binding in the player
};

}  // namespace engine
