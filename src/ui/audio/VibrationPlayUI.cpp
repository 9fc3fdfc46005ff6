#include "ui/audio/VibrationPlayUI.h"

#include <limits>

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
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
    const int value = static_cast<int>(trigger);
    return value >= 1 && value <= 5;
}

engine::widgets::WidgetTween* VibrationPlayUI::ResolveTween() {
    if (!uiTween)
        uiTween = SceneObjectExtension::GetFirst<engine::widgets::WidgetTween>(object());
    return uiTween.TryGet();
}

bool VibrationPlayUI::canPlay() {
    if (!enabled())
        return false;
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

void VibrationPlayUI::OnClick() {
    if (canPlay() && trigger == Trigger::OnClick)
        Play();
}

void VibrationPlayUI::OnHover(bool over) {
    if (!TriggerSupport::AcceptState(isOver, over, trigger == Trigger::OnMouseOver))
        return;
    if (canPlay() && trigger == (over ? Trigger::OnMouseOver : Trigger::OnMouseOut))
        Play();
}

void VibrationPlayUI::OnPress(bool pressed) {
    if (!TriggerSupport::AcceptState(isOver, pressed, trigger == Trigger::OnPress))
        return;
    if (canPlay() && trigger == (pressed ? Trigger::OnPress : Trigger::OnRelease))
        Play();
}

void VibrationPlayUI::OnSelect(bool selected) {
    if (canPlay() && TriggerSupport::AcceptSelect(selected))
        OnHover(selected);
}

void VibrationPlayUI::OnChangeBool() {
    if (!canPlay() || trigger != Trigger::OnChange)
        return;
    if (checkChangedValue) {
        auto* toggle = TriggerSupport::FindToggle(object());
        if (!toggle || toggle->value() != changedValueBool)
            return;
    }
    Play();
}

void VibrationPlayUI::OnChangeFloat() {
    if (!canPlay() || trigger != Trigger::OnChange)
        return;
    if (checkChangedValue) {
        ICounterProgress* counter = TriggerSupport::FindCounter(object());
        if (!counter || counter->progress() != changedValueFloat)
            return;
    }
    Play();
}

void VibrationPlayUI::OnTweenFinished() {
    if (canPlay() && trigger == Trigger::OnUITweenEnd)
        Play();
}

void VibrationPlayUI::Created() {
    if (canPlay() && trigger == Trigger::OnCreated)
        Play();
}

void VibrationPlayUI::Started() {
    if (canPlay() && trigger == Trigger::OnStart)
        Play();
    hookUp = TriggerSupport::AtEndOfFrame({this, &VibrationPlayUI::HookUp});
}

void VibrationPlayUI::HookUp() {
    if (auto* toggle = TriggerSupport::FindToggle(object()))
        toggle->onChange.AddUnique({this, &VibrationPlayUI::OnChangeBool});
    if (ICounterProgress* counter = TriggerSupport::FindCounter(object()))
        counter->onChange().AddUnique({this, &VibrationPlayUI::OnChangeFloat});
    if (trigger == Trigger::OnUITweenEnd)
        if (engine::widgets::WidgetTween* tween = ResolveTween())
            tween->onFinished.AddUnique({this, &VibrationPlayUI::OnTweenFinished});
}

void VibrationPlayUI::Enabled() {
    if (trigger == Trigger::OnActivate)
        Play();
}

void VibrationPlayUI::Disabled() {
    if (trigger == Trigger::OnDeactivate)
        Play();
    Cancel();
}

void VibrationPlayUI::Destroyed() {
    Cancel();
}

}  // namespace Tavik
