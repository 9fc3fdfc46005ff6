#include "ui/animation/AnimationExtension.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "ui/animation/AnimationEndListener.h"

namespace Tavik::AnimationExtension {

namespace {

engine::AnimationState* Named(const engine::Animation* anim, std::string_view name, const char* operation) {
    if (!anim)
        return nullptr;
    engine::AnimationState* state = anim->state(name);
    if (!state)
        engine::Log::Warning("[TAVIK::AnimationExtension] {}:: no clip '{}' on '{}'", operation, name,
                             anim->object().Path());
    return state;
}

engine::AnimationState* Default(const engine::Animation* anim, const char* operation) {
    if (!anim)
        return nullptr;
    engine::AnimationState* state = anim->defaultState();
    if (!state)
        engine::Log::Warning("[TAVIK::AnimationExtension] {}:: no default clip on '{}'", operation,
                             anim->object().Path());
    return state;
}

float Progress(const engine::AnimationState* state) {
    if (!state)
        return 0;
    const float length = state->length();
    if (!(length > 0))
        return 0;
    float t = state->time();
    if (t > length)
        t = std::fmod(t, length);
    return std::clamp(t / length, 0.0f, 1.0f);
}

void StopAt(engine::Animation* anim, engine::AnimationState* state, float time) {
    if (!state)
        return;
    anim->Stop();
    state->setSpeed(1);
    state->setTime(time);
}

void PlayForward(engine::Animation* anim, engine::AnimationState* state, float speed) {
    if (!state)
        return;
    state->setSpeed(speed);
    state->setTime(0);
    anim->Play(state->name());
}

void PlayBackward(engine::Animation* anim, engine::AnimationState* state) {
    if (!state)
        return;
    state->setSpeed(-1);
    state->setTime(state->length());
    anim->Play(state->name());
}

}  // namespace

std::vector<std::string> GetAnimationNames(const engine::Animation* anim) {
    std::vector<std::string> names;
    if (anim)
        for (const auto& state : anim->states())
            names.push_back(state->name());
    return names;
}

float GetProgress(const engine::Animation* anim) {
    return Progress(Default(anim, "GetProgress"));
}

float GetProgress(const engine::Animation* anim, std::string_view name) {
    return Progress(Named(anim, name, "GetProgress"));
}

float GetProgress(const AnimationEndListener& listener) {
    return GetProgress(listener.targetAnimation());
}

float GetProgress(const AnimationEndListener& listener, std::string_view name) {
    return GetProgress(listener.targetAnimation(), name);
}

void SetSpeed(engine::Animation* anim, float speed) {
    if (anim)
        for (const auto& state : anim->states())
            state->setSpeed(speed);
}

void SetSpeed(engine::Animation* anim, std::string_view name, float speed) {
    if (!anim)
        return;
    if (engine::AnimationState* state = anim->state(name))
        state->setSpeed(speed);
}

void SetSpeed(const AnimationEndListener& listener, float speed) {
    if (const auto configured = listener.targetClip().get())
        SetSpeed(listener.targetAnimation(), configured->name, speed);
}

void SetSpeed(const AnimationEndListener& listener, std::string_view name, float speed) {
    SetSpeed(listener.targetAnimation(), name, speed);
}

void Stop(engine::Animation* anim, float time) {
    StopAt(anim, Default(anim, "Stop"), time);
}

void Stop(engine::Animation* anim, std::string_view name, float time) {
    StopAt(anim, Named(anim, name, "Stop"), time);
}

void NormalPlay(engine::Animation* anim, float speed) {
    PlayForward(anim, Default(anim, "NormalPlay"), speed);
}

void NormalPlay(engine::Animation* anim, std::string_view name, float speed) {
    PlayForward(anim, Named(anim, name, "NormalPlay"), speed);
}

void ReversePlay(engine::Animation* anim) {
    PlayBackward(anim, Default(anim, "ReversePlay"));
}

void ReversePlay(engine::Animation* anim, std::string_view name) {
    PlayBackward(anim, Named(anim, name, "ReversePlay"));
}

}  // namespace Tavik::AnimationExtension
