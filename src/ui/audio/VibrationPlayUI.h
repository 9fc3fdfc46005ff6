#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "ui/audio/Haptics.h"
#include "ui/audio/WidgetTrigger.h"

namespace engine::widgets {
class WidgetTween;
}

namespace Tavik {

/// Plays a haptic pattern on a widget event of its object, at a moment of the object's life, or
/// when a widget tween ends; after `eventDelay` seconds of game time and, with `repeat`,
/// `repeatAmount` times (0: until disabled) every `repeatDuration` seconds.
///
/// A second event within the delay replaces the first, so one vibration follows. Disabling or
/// destroying the component cancels what is pending: an `OnDeactivate` vibration therefore comes
/// only without a delay, and its repeat is cut. Whether anything is felt is for the device to say.
class VibrationPlayUI : public engine::Component, public WidgetTrigger<VibrationPlayUI> {
public:
    enum class Trigger {
        None = 0,
        OnClick = 1,
        OnMouseOver = 2,
        OnMouseOut = 3,
        OnPress = 4,
        OnRelease = 5,
        OnChange = 11,
        OnCreated = 21,
        OnStart = 22,
        OnActivate = 23,
        OnDeactivate = 24,
        OnUITweenEnd = 31,
    };

    HapticPattern target = HapticPattern::DEFAULT;
    Trigger trigger = Trigger::OnClick;
    bool passCheckEnabled = false;
    float eventDelay = 0;
    bool repeat = false;
    float repeatDuration = 0;
    /// Vibrations of a repeat; 0 without end, below 0 a single one.
    int repeatAmount = 0;
    bool checkChangedValue = false;
    bool changedValueBool = true;
    float changedValueFloat = 1;
    /// The tween whose end plays `OnUITweenEnd`; found on the object or below it when not set.
    engine::Ref<engine::widgets::WidgetTween> uiTween;

    void Describe(engine::Fields& fields) override;

    /// The trigger is one of the five touch triggers.
    bool isTouchAction() const;
    bool canPlay();

    /// Starts the vibration through the delay rule.
    void Play();
    /// Vibrates now, through the repeat rule.
    void PlayNow();
    /// One step of a repeat.
    void Repeat();

    void OnTweenFinished();

protected:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    friend WidgetTrigger<VibrationPlayUI>;
    /// A change plays through the delay rule, as every trigger does.
    void PlayChange() { Play(); }
    engine::widgets::WidgetTween* ResolveTween();
    void HookUp();
    void Cancel();

    Task delayCall;
    Task hookUp;
    int repeatCount = 0;
};

}  // namespace Tavik
