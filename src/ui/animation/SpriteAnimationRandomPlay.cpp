/*
 * Replays a sprite animation with pauses by chaining two callbacks: the animation's onComplete
 * schedules a delayed call, and that call starts the next pass. At most one delayed call is kept,
 * in delayCall.
 */
#include "ui/animation/SpriteAnimationRandomPlay.h"

#include "foundation/math/MathUtil.h"
#include "foundation/task/TaskUtil.h"

namespace Tavik {

void SpriteAnimationRandomPlay::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("anim", anim)("startDelay", startDelay)("delayRangeMin", delayRangeMin)("delayRangeMax", delayRangeMax);
    fields("disableOnEnd", disableOnEnd);
}

engine::SpriteRenderer* SpriteAnimationRandomPlay::target() const {
    SpriteAnimation* a = anim.TryGet();
    return a ? a->target() : nullptr;
}

void SpriteAnimationRandomPlay::Created() {
    SpriteAnimation* a = anim.TryGet();
    // Without an animation at creation no listener is added, so one assigned later is not
    // replayed.
    if (a == nullptr)
        return;
    a->onComplete.Add(engine::Callback<>(this, &SpriteAnimationRandomPlay::OnEnd));
    if (startDelay > 0) {
        if (disableOnEnd)
            a->Hide();
        PlayAfter(startDelay);
    } else {
        Play();
    }
}

void SpriteAnimationRandomPlay::Destroyed() {
    KillDelayCall();
    // The animation may outlive this component; an equal callback built anew identifies the
    // listener to remove.
    if (SpriteAnimation* a = anim.TryGet())
        a->onComplete.Remove(engine::Callback<>(this, &SpriteAnimationRandomPlay::OnEnd));
}

void SpriteAnimationRandomPlay::Play() {
    KillDelayCall();
    ShowAnimation(true);
    if (SpriteAnimation* a = anim.TryGet())
        a->Play();
}

void SpriteAnimationRandomPlay::KillDelayCall() {
    delayCall.Stop();
    delayCall = {};
}

void SpriteAnimationRandomPlay::OnEnd() {
    ShowAnimation(false);
    PlayAfter(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax));
}

void SpriteAnimationRandomPlay::PlayAfter(float delay) {
    KillDelayCall();
    delayCall = TaskUtil::DelayCall(delay, engine::Callback<>(this, [this] {
                                        // Cleared before Play, whose KillDelayCall would otherwise
                                        // stop the very task that is running.
                                        delayCall = {};
                                        Play();
                                    }));
}

void SpriteAnimationRandomPlay::ShowAnimation(bool shown) {
    SpriteAnimation* a = anim.TryGet();
    // Without disableOnEnd the object's active state is left alone, even if something else has
    // hidden it.
    if (a == nullptr || !disableOnEnd)
        return;
    if (shown)
        a->Show();
    else
        a->Hide();
}

}  // namespace Tavik
