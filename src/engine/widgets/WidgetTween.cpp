/*
 * Moves a factor between 0 and 1 as time passes and hands the eased value to the subclass through
 * `Apply`. `Frame` waits out the delay, advances the factor and wraps, turns or finishes it by
 * style; `Sample` does the easing for every path. Clearing `started` is what makes the next frame
 * begin the delay anew.
 */
#include "engine/widgets/WidgetTween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Time.h"

namespace engine::widgets {

namespace {

// Four parabolas that meet at the joins: at 1 / 2.75 both neighbours give 1, and the last one ends
// at 1 for a factor of 1.
float BounceOut(float f) {
    if (f < 1 / 2.75f)
        return 7.5625f * f * f;
    if (f < 2 / 2.75f) {
        f -= 1.5f / 2.75f;
        return 7.5625f * f * f + 0.75f;
    }
    if (f < 2.5f / 2.75f) {
        f -= 2.25f / 2.75f;
        return 7.5625f * f * f + 0.9375f;
    }
    f -= 2.625f / 2.75f;
    return 7.5625f * f * f + 0.984375f;
}

}  // namespace

void WidgetTween::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ease", ease)("style", style)("curve", curve)("delay", delay)("duration", duration);
    fields("ignoreTimeScale", ignoreTimeScale);
}

void WidgetTween::setFactor(float factor) {
    amount = std::clamp(factor, 0.0f, 1.0f);
}

float WidgetTween::speed() const {
    float perSecond = duration > 0 ? 1.0f / duration : std::numeric_limits<float>::infinity();
    return perSecond * static_cast<float>(sign);
}

void WidgetTween::Play(bool forward) {
    sign = forward ? 1 : -1;
    // A tween that is already running just changes direction from its present factor, with no new
    // delay.
    if (!enabled()) {
        started = false;
        setEnabled(true);
    }
}

void WidgetTween::ResetToBeginning() {
    started = false;
    amount = sign < 0 ? 1.0f : 0.0f;
    Sample(amount, false);
}

void WidgetTween::Restart(float newDuration, float newDelay) {
    duration = newDuration;
    delay = newDelay;
    amount = 0;
    sign = 1;
    started = false;
    onFinished.Clear();
    setEnabled(true);
}

void WidgetTween::FinishAtOnce() {
    if (duration > 0)
        return;
    Sample(1, true);
    setEnabled(false);
}

float WidgetTween::Eased(float f) const {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case TweenEase::Linear: break;
        case TweenEase::SineIn: f = 1 - std::cos(0.5f * pi * f); break;
        case TweenEase::SineOut: f = std::sin(0.5f * pi * f); break;
        case TweenEase::SineInOut: f = 0.5f * (1 - std::cos(pi * f)); break;
        case TweenEase::BounceIn: f = 1 - BounceOut(1 - f); break;
        case TweenEase::BounceOut: f = BounceOut(f); break;
    }
    if (curve.empty())
        return f;
    // A factor outside the points takes the nearest end's value. Between (0, 0) and (1, 2), a
    // factor of 0.25 gives 0.5.
    if (f <= curve.front().x)
        return curve.front().y;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const glm::vec2 a = curve[i - 1], b = curve[i];
        if (f <= b.x)
            return b.x > a.x ? a.y + (b.y - a.y) * (f - a.x) / (b.x - a.x) : b.y;
    }
    return curve.back().y;
}

void WidgetTween::Sample(float factor, bool isFinished) {
    Apply(Eased(std::clamp(factor, 0.0f, 1.0f)), isFinished);
}

void WidgetTween::Frame() {
    const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double now = ignoreTimeScale ? Time::unscaledTime() : Time::time();
    if (!started) {
        started = true;
        startTime = now + delay;
    }
    if (now < startTime)
        return;
    // Without a duration the speed is infinite, and multiplied by a zero delta it would be NaN; a
    // step of 2 passes either end from anywhere in 0..1.
    amount += duration > 0 ? speed() * delta : static_cast<float>(sign) * 2;

    // The overshoot is kept, so timing doesn't drift: 1.25 becomes 0.25 when looping and 0.75 when
    // turning round.
    if (style == TweenStyle::Loop) {
        if (amount > 1)
            amount -= std::floor(amount);
        else if (amount < 0)
            amount += std::ceil(-amount);
    } else if (style == TweenStyle::PingPong) {
        if (amount > 1) {
            amount = 1 - (amount - std::floor(amount));
            sign = -sign;
        } else if (amount < 0) {
            amount = -amount - std::floor(-amount);
            sign = -sign;
        }
    }
    if (style == TweenStyle::Once && (sign > 0 ? amount >= 1 : amount <= 0)) {
        amount = std::clamp(amount, 0.0f, 1.0f);
        Finish();
        return;
    }
    Sample(amount, false);
}

void WidgetTween::Finish() {
    Sample(amount, true);
    // Disabled before the callbacks run, so one that plays the tween again leaves it enabled. The
    // former `running` is restored because a callback may finish another tween.
    setEnabled(false);
    WidgetTween* before = running;
    running = this;
    onFinished.Invoke();
    running = before;
}

}  // namespace engine::widgets
