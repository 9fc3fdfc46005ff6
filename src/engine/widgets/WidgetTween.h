#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::widgets {

enum class TweenStyle {
    Once = 0,      ///< runs to its end and stops (disables itself)
    Loop = 1,      ///< starts over at the end
    PingPong = 2,  ///< turns round at each end
};

enum class TweenEase { Linear = 0, SineIn = 1, SineOut = 2, SineInOut = 3, BounceIn = 4, BounceOut = 5 };

/// Base of the widget tweens: a factor that runs from 0 to 1 over `duration` seconds, after
/// `delay`, through `ease` and then `curve`, handed to `Apply` every frame while
/// the component is enabled. Playing forward runs the factor up, in reverse down; a tween that
/// reaches an end in style `Once` disables itself and runs `onFinished`, also when it was played
/// towards the end it already stood at.
///
/// The delay counts from the first frame after the tween was enabled or played.
class WidgetTween : public Component {
public:
    TweenEase ease = TweenEase::Linear;
    TweenStyle style = TweenStyle::Once;
    /// Points (factor, value) that the eased factor passes through, in rising order of factor;
    /// empty for none. Between points the value runs straight.
    std::vector<glm::vec2> curve;
    float delay = 0;
    float duration = 1;
    /// Runs on real time, so that a paused game still animates its menus.
    bool ignoreTimeScale = true;
    /// Runs each time the tween finishes (style `Once`). `current()` is the tween meanwhile.
    CallbackList<> onFinished;

    void Describe(Fields& fields) override;

    float factor() const { return amount; }
    /// Clamped to 0..1; the value follows at the next update.
    void setFactor(float factor);
    /// How much the factor moves in a second: 1 / duration (infinite for none), negative while
    /// playing in reverse.
    float speed() const;
    /// +1 while playing forward, -1 in reverse.
    int direction() const { return sign; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    /// Plays the other way.
    void Toggle() { Play(sign < 0); }
    /// Back to the start of the current direction (factor 0 forward, 1 in reverse), the value
    /// applied at once, and the delay to wait again.
    void ResetToBeginning();
    /// Applies the value for a factor now (through the ease and curve) without running
    /// `onFinished`.
    void Sample(float factor, bool isFinished);

    /// Takes the target's current value as the start or the end.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    /// The tween of type T on `object` (added when there is none), reset to factor 0 and played
    /// forward with this duration and delay, with no finished callbacks.
    template <class T>
    static T& Begin(Object& object, float duration, float delay = 0) {
        T* tween = object.GetComponent<T>();
        if (tween == nullptr)
            tween = &object.AddComponent<T>();
        tween->Restart(duration, delay);
        return *tween;
    }

    /// The tween running its finished callbacks, or null.
    static WidgetTween* current() { return running; }

protected:
    /// Applies the value at `factor` (eased, 0..1, beyond it for overshooting curves).
    virtual void Apply(float factor, bool isFinished) = 0;
    /// For `Begin` of a subclass after it set its values: a duration of 0 or less jumps to the end.
    void FinishAtOnce();

    void Enabled() override { started = false; }
    void Frame() override;

private:
    void Restart(float duration, float delay);
    float Eased(float factor) const;
    void Finish();

    float amount = 0;
    int sign = 1;
    bool started = false;
    double startTime = 0;
    static inline WidgetTween* running = nullptr;
};

}  // namespace engine::widgets
