#include "ui/animation/AnimationRandomPlay.h"

#include "engine/animation/Animation.h"
#include "engine/core/Object.h"
#include "foundation/math/MathUtil.h"
#include "foundation/task/TaskUtil.h"

namespace Tavik {

namespace {
constexpr const char* kOnEnd = "OnEnd";
}

void AnimationRandomPlay::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("anim", anim)("clip", clip)("autoStart", autoStart)("startDelayRangeMin", startDelayRangeMin);
    fields("startDelayRangeMax", startDelayRangeMax)("delayRangeMin", delayRangeMin)("delayRangeMax", delayRangeMax);
}

engine::AnimationState* AnimationRandomPlay::State() const {
    engine::Animation* a = anim.TryGet();
    if (!a)
        return nullptr;
    if (const auto configured = clip.get())
        for (const auto& state : a->states())
            if (state->sharedClip() == configured)
                return state.get();
    return a->defaultState();
}

void AnimationRandomPlay::Created() {
    if (engine::AnimationState* state = State()) {
        wrapMode = state->wrapMode() == engine::WrapMode::ClampForever ? engine::WrapMode::Once : state->wrapMode();
        remembered = true;
    }
    dir = 1;
}

void AnimationRandomPlay::Started() {
    Prepare();
}

void AnimationRandomPlay::Enabled() {
    Prepare();
}

void AnimationRandomPlay::Disabled() {
    Release();
}

void AnimationRandomPlay::Destroyed() {
    Release();
}

void AnimationRandomPlay::Prepare() {
    CancelDelay();
    engine::AnimationState* state = State();
    if (!state)
        return;
    SetEndEvent(*state, false);
    ClipEventRelay::Route(*anim, *this);
    state->setWrapMode(engine::WrapMode::Once);
    if (autoStart)
        Play();
}

void AnimationRandomPlay::SetEndEvent(engine::AnimationState& state, bool backward) {
    // Played backward a pass ends at the clip's start, so that is where its end is heard.
    state.ClearEvents();
    engine::ClipEvent event;
    event.time = backward ? 0.0f : state.length();
    event.function = kOnEnd;
    state.AddEvent(std::move(event));
}

void AnimationRandomPlay::Release() {
    CancelDelay();
    if (engine::AnimationState* state = State()) {
        state->ClearEvents();
        if (remembered)
            state->setWrapMode(wrapMode);
    }
}

void AnimationRandomPlay::Play() {
    if (startDelayRangeMin > 0 || startDelayRangeMax > 0)
        PlayAfter(MathUtil::RandomRangeFloat(startDelayRangeMin, startDelayRangeMax));
    else
        PlayClip();
}

void AnimationRandomPlay::OnEnd() {
    CancelDelay();
    switch (wrapMode) {
        case engine::WrapMode::Default:
        case engine::WrapMode::Once:
        case engine::WrapMode::Loop: PlayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax)); break;
        case engine::WrapMode::PingPong: {
            engine::AnimationState* state = State();
            if (!state)
                break;
            if (dir == 1) {
                dir = -1;
                SetEndEvent(*state, true);
                state->setSpeed(-1);
                state->setTime(state->length());
                anim->Play(state->name());
            } else {
                dir = 1;
                SetEndEvent(*state, false);
                state->setSpeed(1);
                PlayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax));
            }
            break;
        }
        default: break;
    }
}

void AnimationRandomPlay::OnClipEvent(const engine::ClipEvent& event) {
    if (event.function == kOnEnd)
        OnEnd();
}

void AnimationRandomPlay::PlayClip() {
    engine::AnimationState* state = State();
    if (state)
        anim->Play(state->name());
}

void AnimationRandomPlay::PlayAfter(float delay) {
    CancelDelay();
    delayCall = TaskUtil::DelayCall(delay, engine::Callback<>(this, [this] {
                                        delayCall = {};
                                        PlayClip();
                                    }));
}

void AnimationRandomPlay::CancelDelay() {
    delayCall.Stop();
    delayCall = {};
}

}  // namespace Tavik
