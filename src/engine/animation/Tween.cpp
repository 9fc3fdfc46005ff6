/*
 * Moves a play head, `full`, which counts seconds across loops, and turns it into eased progress
 * for the derived class. Update and the control methods reach MoveTo, which clamps the goal, runs
 * Startup once, calls Render and then handles callbacks and the end of play. Render maps the head
 * to a loop and fraction for ApplyEased; Sequence replaces it to drive its children. A tween with
 * an `owner` ignores the play controls, as its sequence moves it. Callbacks may kill the tween, so
 * life is checked again after them.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Sequence.h"

namespace engine {

Tween::Tween(float duration) : loopDuration(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

// Settings ---------------------------------------------------------------------------------------

Tween& Tween::SetEase(Ease e) {
    // An earlier overshoot and period stay in `shape`; a custom curve is dropped.
    ease = e;
    curve.reset();
    return *this;
}

Tween& Tween::SetEase(Ease e, float overshoot) {
    ease = e;
    shape.overshoot = overshoot;
    curve.reset();
    return *this;
}

Tween& Tween::SetEase(Ease e, float overshoot, float period) {
    ease = e;
    shape = {overshoot, period};
    curve.reset();
    return *this;
}

Tween& Tween::SetEase(Curve c) {
    ease = Ease::Custom;
    curve = std::move(c);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delaySeconds = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Negative counts are stored as -1, meaning endless, and 0 becomes 1.
    loopCount = loops < 0 ? -1 : std::max(1, loops);
    loopKind = type;
    return *this;
}

Tween& Tween::SetRealtime(bool realtime) {
    useRealtime = realtime;
    return *this;
}

Tween& Tween::SetTarget(const Tracked& target) {
    targetRef = Ref<Tracked>(const_cast<Tracked*>(&target));
    hasTarget = true;
    return *this;
}

Tween& Tween::SetAutoKill(bool value) {
    autoKill = value;
    return *this;
}

Tween& Tween::OnUpdate(Callback<> callback) {
    onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    onComplete = std::move(callback);
    return *this;
}

// State ------------------------------------------------------------------------------------------

float Tween::total() const {
    // An endless tween without length totals 0, so MoveTo has a finite goal to clamp to.
    if (loopCount < 0)
        return loopDuration > 0 ? infinity : 0;
    return loopDuration * static_cast<float>(loopCount);
}

float Tween::duration(bool includeLoops) const {
    if (!includeLoops)
        return loopDuration;
    return loopCount < 0 ? infinity : total();
}

float Tween::elapsed(bool includeLoops) const {
    if (includeLoops || loopDuration <= 0)
        return includeLoops ? full : 0;
    // At the very end the last loop counts as full, not as a new one at 0: with 3 loops of 2
    // seconds, 5 gives 1 and 6 gives 2.
    if (loopCount >= 0 && full >= total())
        return loopDuration;
    return full - loopDuration * std::floor(full / loopDuration);
}

float Tween::EaseAt(float fraction) const {
    if (ease == Ease::Custom && curve)
        return Eases::Evaluate(*curve, fraction);
    return Eases::Evaluate(ease, fraction, shape);
}

// Moving -----------------------------------------------------------------------------------------

void Tween::Render(float, float to, int direction, bool, bool) {
    int loop = 0;
    float fraction = 0;
    if (loopDuration <= 0) {
        loop = std::max(0, loopCount - 1);
        fraction = direction > 0 ? 1 : 0;
    } else if (loopCount >= 0 && to >= total()) {
        // The end is the last loop at fraction 1; dividing would give a loop too many at fraction
        // 0. With 3 loops of 2 seconds, 6 is loop 2 at 1, and 5 is loop 2 at 0.5.
        loop = loopCount - 1;
        fraction = 1;
    } else {
        loop = static_cast<int>(std::floor(to / loopDuration));
        fraction = (to - loopDuration * static_cast<float>(loop)) / loopDuration;
    }
    // Mirrored before easing, so the way back retraces the same curve. An even number of yoyo
    // loops ends at the start value.
    if (loopKind == LoopType::Yoyo && loop % 2 == 1)
        fraction = 1 - fraction;
    ApplyEased(EaseAt(fraction), loopKind == LoopType::Incremental ? loop : 0);
}

void Tween::MoveTo(float goal, int direction, bool callbacks, bool finish) {
    if (!IsAlive())
        return;
    if (TargetLost()) {
        KillNow();
        return;
    }
    goal = std::clamp(goal, 0.0f, total());
    // Startup waits for the first move, so start values are read after any delay, or when a
    // sequence reaches the tween.
    if (!started) {
        started = true;
        Startup();
    }
    const float from = full;
    // The first forward move from the start includes its starting edge, which lets a sequence run
    // callbacks placed at time 0.
    const bool inclusive = direction > 0 && freshStart;
    // Set before Render, so callbacks that ask for the elapsed time see the new one.
    full = goal;
    if (direction > 0)
        freshStart = false;
    else if (goal <= 0)
        freshStart = true;
    Render(from, goal, direction, inclusive, callbacks);
    if (callbacks && IsAlive() && !TargetLost())
        onUpdate();
    if (!IsAlive())
        return;
    if (TargetLost()) {
        // Destroyed by something this step ran: nothing more runs for it.
        KillNow();
        return;
    }
    // An endless tween has no end going forward, but going backward it ends at 0.
    const bool atEnd = direction > 0 ? (loopCount >= 0 && goal >= total()) : goal <= 0;
    if (!atEnd) {
        // Having moved off the end, the tween can complete again.
        completed = false;
        return;
    }
    if (!completed && finish)
        Finish(callbacks, direction);
}

void Tween::Finish(bool callbacks, int direction) {
    completed = true;
    if (owner) {
        // A sequence's child: its owner decides its life.
        if (callbacks && direction > 0)
            onComplete();
        return;
    }
    // Stopped before the callback, so a callback may set it playing again. `autoKill` is read
    // afterwards, so the tween survives only if auto-kill is off by then.
    playing = false;
    if (callbacks)
        onComplete();
    if (autoKill && IsAlive())
        KillNow();
}

void Tween::Update(float unscaledDelta, float scaledDelta) {
    if (!IsAlive() || !playing || completed)
        return;
    if (TargetLost()) {
        KillNow();
        return;
    }
    float dt = useRealtime ? unscaledDelta : scaledDelta;
    // Time beyond the delay is not lost: with a delay of 0.5 and 0.53 elapsed, the first move is
    // 0.03. Playing backward skips the delay.
    if (!backwards && !delayDone) {
        delayElapsed += dt;
        if (delayElapsed < delaySeconds)
            return;
        dt = delayElapsed - delaySeconds;
        delayDone = true;
    }
    MoveTo(backwards ? full - dt : full + dt, backwards ? -1 : 1, true);
}

// Control ----------------------------------------------------------------------------------------

void Tween::Play() {
    if (!owner)
        playing = true;
}

void Tween::Pause() {
    if (!owner)
        playing = false;
}

void Tween::PlayForward() {
    if (owner)
        return;
    backwards = false;
    completed = false;
    playing = true;
}

void Tween::PlayBackwards() {
    if (owner)
        return;
    backwards = true;
    // Cleared because Update passes over a completed tween.
    completed = false;
    playing = true;
}

void Tween::Rewind() {
    if (owner || !IsAlive())
        return;
    // Without `finish` the move to 0 runs no completion and cannot trigger auto-kill. An unstarted
    // tween is not moved, so its start values are still read later.
    if (started)
        MoveTo(0, -1, false, false);
    if (!IsAlive())
        return;
    freshStart = true;
    completed = false;
    playing = false;
    backwards = false;
    delayElapsed = 0;
    delayDone = false;
}

void Tween::Restart(bool includeDelay) {
    if (owner || !IsAlive())
        return;
    Rewind();
    if (!IsAlive())
        return;
    // Set after Rewind, which has just restored the delay.
    delayDone = !includeDelay;
    playing = true;
}

void Tween::Complete() {
    if (owner || !IsAlive() || completed)
        return;
    delayDone = true;
    if (backwards) {
        MoveTo(0, -1, true);
        return;
    }
    if (loopCount >= 0 || loopDuration <= 0) {
        MoveTo(total(), 1, true);
        // MoveTo does not finish an endless tween, so one without length is finished here.
        if (IsAlive() && !completed)
            Finish(true, 1);
        return;
    }
    // Endless: to the end of the current loop.
    const float end = loopDuration * (std::floor(full / loopDuration) + 1);
    MoveTo(end, 1, true);
    if (IsAlive() && !completed)
        Finish(true, 1);
}

void Tween::Kill(bool complete) {
    if (!IsAlive())
        return;
    // A sequence's child is killed where it stands, whatever `complete` says.
    if (complete && !owner)
        Complete();
    // Complete may already have killed it through auto-kill; KillNow then returns at once.
    KillNow();
}

void Tween::KillNow() {
    if (!IsAlive())
        return;
    playing = false;
    Tracked::Kill();
    // The derived class's hook comes last; Sequence uses it to kill its children.
    OnKilled();
}

}  // namespace engine
