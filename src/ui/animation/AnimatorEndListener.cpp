/*
 * Drives one animator state and detects its end by polling. Play stores the callback and starts
 * the state, and Frame then watches layer 0 until a pass is complete. OnEnd offers a second route,
 * from a clip event; both take the same stored callback, so whichever comes first uses it up.
 */
#include "ui/animation/AnimatorEndListener.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Tavik {

void AnimatorEndListener::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("anim", anim);
}

// Lasts until the next Play or Stop, which set the speed to 1 and 0.
void AnimatorEndListener::SetSpeed(float speed) {
    if (engine::Animator* a = anim.TryGet())
        a->setSpeed(speed);
}

void AnimatorEndListener::Play(std::string_view name, engine::Callback<> callback) {
    engine::Animator* a = anim.TryGet();
    if (a == nullptr)
        return;
    // Replaces a callback still pending, which is then never called.
    onEnd = std::move(callback);
    // Undoes what Stop leaves behind: speed 0 and a disabled animator.
    a->setSpeed(1);
    a->setEnabled(true);
    a->Play(name);
    playedState = std::string(name);
    clipInfos = a->GetCurrentAnimatorClipInfo(0);
    playing = true;
}

void AnimatorEndListener::Play(engine::Callback<> callback) {
    engine::Animator* a = anim.TryGet();
    if (a == nullptr)
        return;
    const std::vector<engine::AnimatorClipInfo> current = a->GetCurrentAnimatorClipInfo(0);
    if (current.empty() || !current.front().clip)
        return;
    Play(current.front().clip->name, std::move(callback));
}

void AnimatorEndListener::Stop() {
    clipInfos.clear();
    playing = false;
    onEnd = {};
    playedState.clear();
    if (engine::Animator* a = anim.TryGet()) {
        a->setSpeed(0);
        a->setEnabled(false);
    }
}

// Leaves playing set, so Frame still stops the animator at the end of the state, with no callback
// left to run.
void AnimatorEndListener::OnEnd() {
    engine::Log::Info("XXXXXXXX  OnEnd  XXXXXXXXX");
    engine::Callback<> callback = std::move(onEnd);
    onEnd = {};
    if (callback)
        callback();
}

void AnimatorEndListener::Frame() {
    if (!playing)
        return;
    engine::Animator* a = anim.TryGet();
    if (a == nullptr)
        return;
    lastState = a->GetCurrentAnimatorStateInfo(0);
    // At 0.98 the state is still running; at 1.02 it has ended.
    if (lastState.loop || lastState.normalizedTime < 1)
        return;
    // Holds the last frame: the pose at the end is written now, before the clips stop.
    a->Play(playedState, 0, 1.0f);
    if (auto* clips = a->object().GetComponent<engine::Animation>())
        clips->Sample();
    // Stopped before the callback, so that a callback may start the next state.
    engine::Callback<> callback = std::move(onEnd);
    // Stop empties onEnd, which is why the callback was moved out first.
    Stop();
    if (callback)
        callback();
}

}  // namespace Tavik
