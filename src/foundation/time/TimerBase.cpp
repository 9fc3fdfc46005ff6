/*
 * Each kind's Update goes through Advance, which checks the flags and grows the delay sum, then
 * applies its own firing rule. That sum is kept once the delay has passed, so later updates go
 * straight on to the kind's own sum.
 */
#include "foundation/time/TimerBase.h"

#include <algorithm>

namespace Tavik {

float TimerBase::remain() const {
    return over ? 0.0f : std::max(0.0f, delay - delayTimer);
}

bool TimerBase::Advance(float deltaTime) {
    if (over || paused)
        return false;
    delayTimer += deltaTime;
    return delayTimer > delay;
}

void TimerBase::ResetBase() {
    delayTimer = 0;
    over = false;
    paused = false;
}

bool OnceTimer::Update(float deltaTime) {
    if (!Advance(deltaTime))
        return false;
    over = true;
    return true;
}

void RepeatTimer::Reset() {
    ResetBase();
    repeatTimer = 0;
}

bool RepeatTimer::Update(float deltaTime) {
    if (!Advance(deltaTime))
        return false;
    // The step that passes the delay counts here in full: with delay 1, repeat 0.5 and steps of
    // 0.25, the fifth update passes the delay and the seventh fires.
    repeatTimer += deltaTime;
    if (repeatTimer > repeat) {
        repeatTimer = 0;
        return true;
    }
    return false;
}

void DurationTimer::Reset() {
    ResetBase();
    durationTimer = 0;
}

bool DurationTimer::Update(float deltaTime) {
    if (!Advance(deltaTime))
        return false;
    durationTimer += deltaTime;
    if (durationTimer > duration) {
        over = true;
        return false;
    }
    return true;
}

bool ForeverTimer::Update(float deltaTime) {
    return Advance(deltaTime);
}

}  // namespace Tavik
