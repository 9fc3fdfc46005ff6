/*
 * Turns one chosen trigger into haptic vibrations. Widget events and life hooks arrive through
 * Fire, which asks canPlay and compares the trigger, while Enabled and Disabled call Play
 * directly. Play applies the delay and PlayNow the repeat; both keep what is pending in the one
 * delayCall, so a newly scheduled call replaces a waiting one.
 */
#include "ui/audio/VibrationPlayUI.h"

#include <limits>

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetTween.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/task/TaskUtil.h"
#include "ui/audio/TriggerSupport.h"

namespace Tavik {

void VibrationPlayUI::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("target", target)("trigger", trigger)("passCheckEnabled", passCheckEnabled)("eventDelay", eventDelay);
    fields("repeat", repeat)("repeatDuration", repeatDuration)("repeatAmount", repeatAmount);
    fields("checkChangedValue", checkChangedValue)("changedValueBool", changedValueBool)("changedValueFloat",
                                                                                         changedValueFloat);
    fields("uiTween", uiTween);
}

bool VibrationPlayUI::isTouchAction() const {
    // Relies on the numbering of Trigger: OnClick to OnRelease are 1 to 5, while OnChange is 11
    // and falls outside.
    const int value = static_cast<int>(trigger);
    return value >= 1 && value <= 5;
}

engine::widgets::WidgetTween* VibrationPlayUI::ResolveTween() {
    // A tween found once is kept in uiTween; while none is found, each call searches again.
    if (!uiTween)
        uiTween = SceneObjectExtension::GetFirst<engine::widgets::WidgetTween>(object());
    return uiTween.TryGet();
}

bool VibrationPlayUI::canPlay() {
    if (!enabled())
        return false;
    // Skips the checks below, so a disabled button no longer blocks the vibration.
    if (passCheckEnabled)
        return true;
    if (isTouchAction()) {
        auto* button = object().GetComponent<engine::widgets::Button>();
        return !button || button->isEnabled();
    }
    if (trigger == Trigger::OnUITweenEnd)
        return ResolveTween() != nullptr;
    if (trigger == Trigger::OnChange)
        return checkChangedValue || TriggerSupport::FindToggle(object()) || TriggerSupport::FindCounter(object());
    return true;
}

void VibrationPlayUI::Play() {
    if (eventDelay > 0) {
        delayCall.Stop();
        delayCall = TaskUtil::DelayCall(eventDelay, {this, &VibrationPlayUI::PlayNow});
        return;
    }
    PlayNow();
}

void VibrationPlayUI::PlayNow() {
    if (repeat && repeatAmount >= 0) {
        // With repeatAmount 3, Repeat vibrates three times and schedules a fourth call, which
        // finds the count at 0 and ends the chain.
        repeatCount = repeatAmount == 0 ? std::numeric_limits<int>::max() : repeatAmount;
        Repeat();
        return;
    }
    Haptics::Vibrate(target);
}

void VibrationPlayUI::Repeat() {
    if (repeatCount <= 0)
        return;
    --repeatCount;
    Haptics::Vibrate(target);
    delayCall.Stop();
    delayCall = TaskUtil::DelayCall(repeatDuration, {this, &VibrationPlayUI::Repeat});
}

void VibrationPlayUI::Cancel() {
    delayCall.Stop();
    delayCall = {};
}

void VibrationPlayUI::OnTweenFinished() {
    Fire(Trigger::OnUITweenEnd);
}

void VibrationPlayUI::Created() {
    Fire(Trigger::OnCreated);
}

void VibrationPlayUI::Started() {
    Fire(Trigger::OnStart);
    hookUp = TriggerSupport::AtEndOfFrame({this, &VibrationPlayUI::HookUp});
}

void VibrationPlayUI::HookUp() {
    // Both change listeners are added whatever the trigger is; OnChangeBool and OnChangeFloat
    // check it when called.
    HookUpChanges();
    if (trigger == Trigger::OnUITweenEnd)
        if (engine::widgets::WidgetTween* tween = ResolveTween())
            tween->onFinished.AddUnique({this, &VibrationPlayUI::OnTweenFinished});
}

void VibrationPlayUI::Enabled() {
    if (trigger == Trigger::OnActivate)
        Play();
}

void VibrationPlayUI::Disabled() {
    // Play must come before Cancel: an undelayed vibration goes out at once, and Cancel then drops
    // any delay or repeat it scheduled.
    if (trigger == Trigger::OnDeactivate)
        Play();
    Cancel();
}

void VibrationPlayUI::Destroyed() {
    Cancel();
}

}  // namespace Tavik
