#pragma once

#include <glm/vec3.hpp>

#include "engine/widgets/WidgetTween.h"

namespace Tavik {

/// A tween of one number of an object's position, from `from` to `to` (not clamped, so curves that
/// overshoot carry the object beyond). The base tweens a plain stored number; the axis tweens
/// below read and write one axis of the position, local unless `worldSpace`.
class TweenPositionProp : public engine::widgets::WidgetTween {
public:
    float from = 0;
    float to = 0;
    bool worldSpace = false;

    void Describe(engine::Fields& fields) override;

    virtual float value() const { return stored; }
    virtual void setValue(float value) { stored = value; }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { setValue(from); }
    void SetCurrentValueToEnd() { setValue(to); }

protected:
    void Apply(float factor, bool isFinished) override;

    /// Starts the tween of type T on `object` from the value now to `position`.
    template <class T>
    static T& BeginAxis(engine::Object& object, float duration, float position, const bool* space) {
        T& tween = WidgetTween::Begin<T>(object, duration);
        if (space)
            tween.worldSpace = *space;
        tween.from = tween.value();
        tween.to = position;
        tween.FinishAtOnce();
        return tween;
    }

    /// Writes `v` into axis `axis` (0 for x, 1 for y) of the position. An anchored widget tweened
    /// in local space is moved with its anchors, by whole units, so that anchoring keeps it there;
    /// anything else has just that axis written.
    void WriteAxis(int axis, float v);
    float ReadAxis(int axis) const;

private:
    float stored = 0;
};

/// Tweens the x of its object's position.
class TweenPositionX : public TweenPositionProp {
public:
    float value() const override { return ReadAxis(0); }
    void setValue(float value) override { WriteAxis(0, value); }

    static TweenPositionX& Begin(engine::Object& object, float duration, float position) {
        return BeginAxis<TweenPositionX>(object, duration, position, nullptr);
    }
    static TweenPositionX& Begin(engine::Object& object, float duration, float position, bool worldSpace) {
        return BeginAxis<TweenPositionX>(object, duration, position, &worldSpace);
    }
};

/// Tweens the y of its object's position.
class TweenPositionY : public TweenPositionProp {
public:
    float value() const override { return ReadAxis(1); }
    void setValue(float value) override { WriteAxis(1, value); }

    static TweenPositionY& Begin(engine::Object& object, float duration, float position) {
        return BeginAxis<TweenPositionY>(object, duration, position, nullptr);
    }
    static TweenPositionY& Begin(engine::Object& object, float duration, float position, bool worldSpace) {
        return BeginAxis<TweenPositionY>(object, duration, position, &worldSpace);
    }
};

}  // namespace Tavik
