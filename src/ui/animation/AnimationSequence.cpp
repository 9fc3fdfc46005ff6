/*
 * Runs a group of legacy-style animations as one unit and reports a single end. Play first stops
 * everything, picks the item whose delay plus clip length is largest, puts an end event on that
 * item's clip and starts the items now or through a delayed task. The event comes back through
 * OnClipEvent, directly or by way of a ClipEventRelay, and OnAnimationEvent runs the stored
 * callback. Waiting starts are keyed by animation state, end callbacks by clip, and Stop clears
 * both for the current items.
 */
#include "ui/animation/AnimationSequence.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Object.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/task/TaskUtil.h"

namespace Tavik {

namespace {

// Written into the event by AddEvent and compared in OnClipEvent, so both must use this one
// constant.
constexpr const char* kOnAnimationEvent = "OnAnimationEvent";

void PlayDefault(engine::Animation& anim) {
    SceneObjectExtension::ToggleActive(anim.object(), true);
    anim.Play();
}

}  // namespace

void AnimationSequence::SequenceItem::Describe(engine::Fields& fields) {
    fields("anim", anim)("delay", delay)("eventType", eventType)("eventAction", eventAction);
    fields("eventName", eventName)("eventSound", eventSound)("eventInterval", eventInterval)("eventAtTime",
                                                                                             eventAtTime);
}

float AnimationSequence::SequenceItem::duration() const {
    const engine::Animation* a = anim.TryGet();
    const engine::AnimationState* state = a ? a->defaultState() : nullptr;
    return (state ? state->length() : 0.0f) + delay;
}

void AnimationSequence::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("autoPlay", autoPlay)("items", items);
}

// The search starts from 0, so a negative item duration never lowers the result below it.
float AnimationSequence::duration() const {
    float longest = 0;
    for (const SequenceItem& item : items)
        longest = std::max(longest, item.duration());
    return longest;
}

// Waiting starts in delays are not consulted: an item still in its delay does not count as
// playing.
bool AnimationSequence::isPlaying() const {
    return std::any_of(items.begin(), items.end(), [](const SequenceItem& item) {
        const engine::Animation* a = item.anim.TryGet();
        return a && a->isPlaying();
    });
}

void AnimationSequence::Started() {
    if (autoPlay)
        Play();
}

// Items of 2 s with delay 0.5 and 1 s with delay 1.5 both last 2.5 s; the first in the list gets
// the end event.
void AnimationSequence::Play(engine::Callback<> onEnd) {
    Stop();
    const float longest = duration();
    bool chosen = false;
    for (const SequenceItem& item : items) {
        engine::Animation* a = item.anim.TryGet();
        engine::AnimationState* state = a ? a->defaultState() : nullptr;
        if (!state)
            continue;
        // Exact float comparison works because longest is a copy of a value that the same
        // calculation returned.
        if (!chosen && item.duration() == longest) {
            chosen = true;
            ClipEventRelay::Route(*a, *this);
            AddEvent(*state, onEnd);
        }
        // Rewound before either branch, so a delayed item also starts from its beginning.
        state->setTime(0);
        if (item.delay > 0) {
            AddDelayPlay(*a, item.delay);
            a->Stop();
        } else {
            PlayDefault(*a);
        }
    }
}

void AnimationSequence::Stop() {
    for (const SequenceItem& item : items) {
        engine::Animation* a = item.anim.TryGet();
        engine::AnimationState* state = a ? a->defaultState() : nullptr;
        if (!state)
            continue;
        if (auto found = delays.find(state); found != delays.end()) {
            found->second.Stop();
            delays.erase(found);
        }
        // Without this, each replay would add another end event to the same state.
        state->ClearEvents();
        events.erase(state->sharedClip().get());
        a->Stop();
    }
}

void AnimationSequence::AddDelayPlay(engine::Animation& anim, float delay) {
    const engine::AnimationState* state = anim.defaultState();
    if (!state)
        return;
    // The assignment below overwrites the only handle kept here, so the earlier task must be
    // stopped first.
    if (auto earlier = delays.find(state); earlier != delays.end())
        earlier->second.Stop();
    engine::Ref<engine::Animation> target(anim);
    // The animation may be destroyed during the wait, so the reference is tested again when the
    // delay ends; state then serves only as a map key.
    delays[state] = TaskUtil::DelayCall(delay, engine::Callback<>(this, [this, target, state] {
                                            delays.erase(state);
                                            if (target)
                                                PlayDefault(*target);
                                        }));
}

void AnimationSequence::AddEvent(engine::AnimationState& clip, engine::Callback<> onEvent) {
    if (!onEvent)
        return;
    // One callback is held per clip: a second call for the same clip replaces the first.
    events[clip.sharedClip().get()] = std::move(onEvent);
    engine::ClipEvent event;
    event.time = clip.length();
    event.function = kOnAnimationEvent;
    // Carries the key by which OnAnimationEvent finds the callback.
    event.clipParameter = clip.sharedClip();
    clip.AddEvent(std::move(event));
}

void AnimationSequence::OnAnimationEvent(const engine::ClipEvent& event) {
    const engine::AnimationClip* clip = event.clipParameter.get();
    const auto found = events.find(clip);
    if (found == events.end())
        return;
    // Taken and cleared before the call, so that a callback that plays the sequence again keeps
    // the end event it sets up.
    engine::Callback<> callback = std::move(found->second);
    events.erase(found);
    // Items can share a clip, so the events are cleared on each state that uses it.
    for (const SequenceItem& item : items) {
        engine::Animation* a = item.anim.TryGet();
        engine::AnimationState* state = a ? a->defaultState() : nullptr;
        if (state && state->sharedClip().get() == clip)
            state->ClearEvents();
    }
    if (callback)
        callback();
}

void AnimationSequence::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function == kOnAnimationEvent)
        OnAnimationEvent(event);
}

}  // namespace Tavik
