#include "ui/animation/AnimationEndListener.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/task/TaskUtil.h"

namespace Tavik {

namespace {
constexpr const char* kOnEnd = "OnEnd";
}

void AnimationEndListener::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("anim", anim)("clip", clip)("onEndAction", onEndAction);
}

float AnimationEndListener::duration() const {
    const engine::Animation* a = anim.TryGet();
    const engine::AnimationState* state = a ? a->defaultState() : nullptr;
    return state ? state->length() : 0.0f;
}

bool AnimationEndListener::isPlaying() const {
    const engine::Animation* a = anim.TryGet();
    return a && object().activeSelf() && a->isPlaying();
}

void AnimationEndListener::AddEndEventTo(engine::AnimationState& state, engine::Callback<> callback) {
    state.ClearEvents();
    if (!callback && onEndAction == ActionPreset::None)
        return;
    engine::ClipEvent event;
    event.time = state.length();
    event.function = kOnEnd;
    state.AddEvent(std::move(event));
    if (engine::Animation* a = anim.TryGet())
        ClipEventRelay::Route(*a, *this);
    if (callback)
        onEnd = std::move(callback);
}

void AnimationEndListener::Play(engine::Callback<> callback) {
    Play(DefaultName(), std::move(callback));
}

void AnimationEndListener::Play(std::string_view name, engine::Callback<> callback) {
    CancelDelay();
    PlayNow(std::string(name), std::move(callback), std::nullopt);
}

void AnimationEndListener::Play(engine::Callback<> callback, float speed) {
    Play(DefaultName(), std::move(callback), speed);
}

void AnimationEndListener::Play(std::string_view name, engine::Callback<> callback, float speed) {
    CancelDelay();
    PlayNow(std::string(name), std::move(callback), speed);
}

void AnimationEndListener::Play(float delay, engine::Callback<> callback, float speed) {
    Play(delay, DefaultName(), std::move(callback), speed);
}

void AnimationEndListener::Play(float delay, std::string_view name, engine::Callback<> callback, float speed) {
    CancelDelay();
    if (delay > 0) {
        delayCall =
            TaskUtil::DelayCall(delay, engine::Callback<>(this, [this, clipName = std::string(name), callback, speed] {
                                    delayCall = {};
                                    PlayNow(clipName, callback, speed);
                                }));
        return;
    }
    PlayNow(std::string(name), std::move(callback), speed);
}

void AnimationEndListener::PlaySequence(std::vector<std::string> names, engine::Callback<> callback, float speed) {
    PlaySequence(0, std::move(names), std::move(callback), speed);
}

void AnimationEndListener::PlaySequence(float delay, std::vector<std::string> names, engine::Callback<> callback,
                                        float speed) {
    sequence = std::move(names);
    SequenceStep(true, delay, std::move(callback), speed);
}

void AnimationEndListener::SequenceStep(bool first, float delay, engine::Callback<> callback, float speed) {
    if (!sequence || sequence->empty()) {
        if (callback)
            callback();
        return;
    }
    const std::string name = sequence->front();
    sequence->erase(sequence->begin());
    engine::Callback<> next(this, [this, delay, callback, speed] { SequenceStep(false, delay, callback, speed); });
    if (first)
        Play(delay, name, std::move(next), speed);
    else
        Play(name, std::move(next), speed);
}

void AnimationEndListener::Resume(float progress, engine::Callback<> callback, float speed) {
    Resume(progress, DefaultName(), std::move(callback), speed);
}

void AnimationEndListener::Resume(float progress, std::string_view name, engine::Callback<> callback, float speed) {
    CancelDelay();
    engine::Animation* a = anim.TryGet();
    if (!a)
        return;
    SceneObjectExtension::ToggleActive(object(), true);
    engine::AnimationState* state = StateFor(name, "Resume");
    if (!state)
        return;
    AddEndEventTo(*state, std::move(callback));
    state->setNormalizedTime(progress);
    state->setSpeed(speed);
    a->Play(state->name());
    lastPlayedClip = std::string(name);
}

void AnimationEndListener::Stop() {
    CancelDelay();
    sequence.reset();
    if (engine::Animation* a = anim.TryGet()) {
        if (const auto configured = clip.get()) {
            for (const auto& state : a->states())
                if (state->sharedClip() == configured)
                    state->ClearEvents();
        }
    }
    onEnd = {};
    if (engine::Animation* a = anim.TryGet())
        a->Stop();
}

void AnimationEndListener::OnEnd() {
    engine::Callback<> callback = std::exchange(onEnd, {});
    if (callback)
        callback();
    if (onEndAction == ActionPreset::Destroy)
        engine::Destroy(object());
    else if (onEndAction == ActionPreset::Deactivate)
        object().setActive(false);
}

void AnimationEndListener::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function == kOnEnd)
        OnEnd();
}

void AnimationEndListener::Destroyed() {
    CancelDelay();
    sequence.reset();
}

std::string AnimationEndListener::DefaultName() const {
    const engine::Animation* a = anim.TryGet();
    const engine::AnimationState* state = a ? a->defaultState() : nullptr;
    return state ? state->name() : std::string();
}

engine::AnimationState* AnimationEndListener::StateFor(std::string_view name, const char* operation) const {
    engine::AnimationState* state = anim->state(name);
    if (!state)
        engine::Log::Warning("[TAVIK::AnimationEndListener] {}:: no clip '{}' on '{}'", operation, name,
                             anim->object().Path());
    return state;
}

void AnimationEndListener::CancelDelay() {
    delayCall.Stop();
    delayCall = {};
}

void AnimationEndListener::PlayNow(const std::string& name, engine::Callback<> callback, std::optional<float> speed) {
    engine::Animation* a = anim.TryGet();
    if (!a || !IsAlive())
        return;
    SceneObjectExtension::ToggleActive(object(), true);
    engine::AnimationState* state = StateFor(name, "Play");
    if (!state)
        return;
    AddEndEventTo(*state, std::move(callback));
    state->setTime(0);
    if (speed)
        state->setSpeed(*speed);
    a->Play(state->name());
    lastPlayedClip = name;
}

}  // namespace Tavik
