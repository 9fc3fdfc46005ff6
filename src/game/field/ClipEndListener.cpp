/*
 * Starts clips and reports their end by polling. Both Play forms go through Start, which arms the
 * waiting flag and the callback; LateFrame then fires once the clip no longer plays.
 */
#include "game/field/ClipEndListener.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Object.h"

void ClipEndListener::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("anim", anim);
}

void ClipEndListener::Created() {
    if (!anim)
        anim = object().GetComponent<engine::Animation>();
}

bool ClipEndListener::Play(engine::Callback<> onEnd) {
    // Looked up here too, because Play may come before Created has filled the field.
    if (!anim)
        anim = object().GetComponent<engine::Animation>();
    const engine::AnimationState* state = anim ? anim->defaultState() : nullptr;
    return Start(state ? std::string_view(state->name()) : std::string_view(), std::move(onEnd));
}

bool ClipEndListener::Play(std::string_view name, engine::Callback<> onEnd) {
    if (!anim)
        anim = object().GetComponent<engine::Animation>();
    return Start(name, std::move(onEnd));
}

bool ClipEndListener::Start(std::string_view name, engine::Callback<> onEnd) {
    // The earlier callback is dropped before the checks, so even a failed start cancels it without
    // running it.
    pendingEnd = {};
    waiting = false;
    if (!anim || name.empty())
        return false;
    // Activation comes before the clip lookup, so the object stays active even when the named clip
    // is not found.
    object().setActive(true);
    engine::AnimationState* state = anim->state(name);
    if (!state)
        return false;
    state->setTime(0);
    if (!anim->Play(name))
        return false;
    playing = std::string(name);
    pendingEnd = std::move(onEnd);
    waiting = true;
    return true;
}

void ClipEndListener::Stop() {
    // Only the waiting state is cleared; the clip name remains available through lastClip.
    pendingEnd = {};
    waiting = false;
    if (anim)
        anim->Stop();
}

bool ClipEndListener::isPlaying() const {
    return anim && !playing.empty() && anim->IsPlaying(playing);
}

void ClipEndListener::LateFrame() {
    // Clips move at the animation stage, before this hook: an ended clip is seen in its own frame.
    if (!waiting || isPlaying())
        return;
    // The state is cleared before the call because the callback may start another clip, whose own
    // callback must not be wiped afterwards.
    waiting = false;
    engine::Callback<> done = std::move(pendingEnd);
    pendingEnd = {};
    done();
}
