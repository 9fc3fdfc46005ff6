#include "ui/audio/AudioKitPlayUI.h"

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "foundation/task/TaskUtil.h"
#include "ui/audio/AudioKitUtil.h"
#include "ui/audio/TriggerSupport.h"

namespace Tavik {

void AudioKitPlayUI::Describe(engine::Fields& fields) {
    AudioKitPlayBase::Describe(fields);
    fields("trigger", trigger)("passCheckEnabled", passCheckEnabled)("eventDelay", eventDelay)(
        "checkChangedValue", checkChangedValue)("changedValueBool", changedValueBool)("changedValueFloat",
                                                                                      changedValueFloat);
}

bool AudioKitPlayUI::canPlay() const {
    if (!enabled())
        return false;
    auto* button = object().GetComponent<engine::widgets::Button>();
    return !button || passCheckEnabled || button->isEnabled();
}

void AudioKitPlayUI::OnClick() {
    if (canPlay() && trigger == Trigger::OnClick)
        Play();
}

void AudioKitPlayUI::OnHover(bool over) {
    if (!TriggerSupport::AcceptState(isOver, over, trigger == Trigger::OnMouseOver))
        return;
    if (canPlay() && trigger == (over ? Trigger::OnMouseOver : Trigger::OnMouseOut))
        Play();
}

void AudioKitPlayUI::OnPress(bool pressed) {
    if (!TriggerSupport::AcceptState(isOver, pressed, trigger == Trigger::OnPress))
        return;
    if (canPlay() && trigger == (pressed ? Trigger::OnPress : Trigger::OnRelease))
        Play();
}

void AudioKitPlayUI::OnSelect(bool selected) {
    if (canPlay() && TriggerSupport::AcceptSelect(selected))
        OnHover(selected);
}

void AudioKitPlayUI::OnChangeBool() {
    if (!canPlay() || trigger != Trigger::OnChange)
        return;
    if (checkChangedValue) {
        auto* toggle = TriggerSupport::FindToggle(object());
        if (!toggle || toggle->value() != changedValueBool)
            return;
    }
    PlayChange();
}

void AudioKitPlayUI::OnChangeFloat() {
    if (!canPlay() || trigger != Trigger::OnChange)
        return;
    if (checkChangedValue) {
        ICounterProgress* counter = TriggerSupport::FindCounter(object());
        if (!counter || counter->progress() != changedValueFloat)
            return;
    }
    PlayChange();
}

void AudioKitPlayUI::PlayChange() {
    if (eventDelay <= 0) {
        Play();
        return;
    }
    // Once scheduled the sound comes, even if the trigger is gone by then.
    TaskUtil::DelayCall(eventDelay, engine::Callback<>([item = target] { AudioKitUtil::Play(item); }));
}

void AudioKitPlayUI::Created() {
    if (canPlay() && trigger == Trigger::OnCreated)
        Play();
}

void AudioKitPlayUI::Started() {
    if (canPlay() && trigger == Trigger::OnStart)
        Play();
    hookUp = TriggerSupport::AtEndOfFrame({this, &AudioKitPlayUI::HookUp});
}

void AudioKitPlayUI::HookUp() {
    if (auto* toggle = TriggerSupport::FindToggle(object()))
        toggle->onChange.AddUnique({this, &AudioKitPlayUI::OnChangeBool});
    if (ICounterProgress* counter = TriggerSupport::FindCounter(object()))
        counter->onChange().AddUnique({this, &AudioKitPlayUI::OnChangeFloat});
}

void AudioKitPlayUI::Enabled() {
    if (trigger == Trigger::OnActivate)
        Play();
}

void AudioKitPlayUI::Disabled() {
    if (trigger == Trigger::OnDeactivate)
        Play();
}

}  // namespace Tavik
