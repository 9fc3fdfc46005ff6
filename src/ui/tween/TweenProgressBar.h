#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/WidgetTween.h"

namespace Tavik {

/// Moves the value of a progress bar (or slider) from `from` to `to`. Its `value` is the bar's
/// value; writing it sets both the bar and the tween's progress factor, so that a tween begun
/// part-way (`Begin(object, duration, 0.4, 0.9)`) starts at factor 0.4 and runs the rest of its
/// duration. Disabling the tween, however that comes about, puts the bar at `to`.
template <class Bar>
class BarTween : public engine::widgets::WidgetTween {
public:
    float from = 0;
    float to = 1;
    /// The bar moved; the one on the tween's object when left empty.
    engine::Ref<Bar> slider;

    void Describe(engine::Fields& fields) override {
        WidgetTween::Describe(fields);
        fields("from", from)("to", to)("slider", slider);
    }

    float value() const {
        const Bar* bar = slider.TryGet();
        return bar ? bar->value() : 0.0f;
    }
    void setValue(float value) {
        setFactor(value);
        if (Bar* bar = slider.TryGet())
            bar->setValue(value);
    }
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    /// The tween of type T on `object`, started from `start` to `end`. A tween made here is made
    /// with its start in place, so that making it does not move the bar elsewhere first.
    template <class T>
    static T& Start(engine::Object& object, float duration, float start, float end, Bar* bar) {
        if (!object.GetComponent<T>()) {
            object.AddComponent<T>([&](T& made) {
                made.from = start;
                if (bar)
                    made.slider = bar;
            });
        }
        T& tween = WidgetTween::Begin<T>(object, duration);
        if (bar)
            tween.slider = bar;
        tween.from = start;
        tween.to = end;
        return tween;
    }
    /// From `start` to `end` on the bar of `object`, its factor set to `start`.
    template <class T>
    static T& BeginOn(engine::Object& object, float duration, float start, float end) {
        T& tween = Start<T>(object, duration, start, end, nullptr);
        tween.setValue(start);
        tween.FinishAtOnce();
        return tween;
    }
    /// On a bar's object, from its value now; the tween moves that bar.
    template <class T>
    static T* BeginOnBar(Bar& bar, float duration, float end) {
        T& tween = Start<T>(bar.object(), duration, bar.value(), end, &bar);
        tween.FinishAtOnce();
        return &tween;
    }
    /// Starts on the bar's object at `speed` units of value a second, taking at least 0.1 s and
    /// at most `maxDuration`; a negative speed jumps to `end` at once.
    template <class T>
    static T* BeginAtSpeed(Bar& bar, float end, float speed, float maxDuration) {
        const float start = bar.value();
        T* tween = BeginOnBar<T>(bar, 1, end);
        if (speed < 0) {
            tween->duration = 0;
            tween->FinishAtOnce();
            return tween;
        }
        const float byDistance = speed > 0 ? std::abs(end - start) / speed : maxDuration;
        tween->duration = std::max(0.1f, std::min(byDistance, maxDuration));
        return tween;
    }

    void Created() override {
        if (!slider)
            slider = object().GetComponent<Bar>();
        if (Bar* bar = slider.TryGet())
            bar->setValue(from);
    }
    void Disabled() override {
        Sample(1, true);
        WidgetTween::Disabled();
    }
    void Apply(float f, bool isFinished) override {
        (void)isFinished;
        if (Bar* bar = slider.TryGet())
            bar->setValue(from + (to - from) * std::clamp(f, 0.0f, 1.0f));
    }
};

/// Moves a progress bar's value.
class TweenProgressBar final : public BarTween<engine::widgets::ProgressBar> {
public:
    /// From `from` to `to` on the bar of `object`.
    static TweenProgressBar& Begin(engine::Object& object, float duration, float from, float to) {
        return BeginOn<TweenProgressBar>(object, duration, from, to);
    }
    /// From the value of the bar on `object` now to `to`.
    static TweenProgressBar& Begin(engine::Object& object, float duration, float to);
    /// On the bar's own object, from its value now; null when the object yields no tween.
    static TweenProgressBar* Begin(engine::widgets::ProgressBar& bar, float duration, float to) {
        return BeginOnBar<TweenProgressBar>(bar, duration, to);
    }
    static TweenProgressBar* Begin(engine::widgets::ProgressBar& bar, float to, float speed, float maxDuration) {
        return BeginAtSpeed<TweenProgressBar>(bar, to, speed, maxDuration);
    }
};

/// Moves a slider's value.
class TweenSlider final : public BarTween<engine::widgets::Slider> {
public:
    static TweenSlider* Begin(engine::widgets::Slider& slider, float duration, float value) {
        return BeginOnBar<TweenSlider>(slider, duration, value);
    }
    static TweenSlider* Begin(engine::widgets::Slider& slider, float value, float speed, float maxDuration) {
        return BeginAtSpeed<TweenSlider>(slider, value, speed, maxDuration);
    }
};

}  // namespace Tavik
