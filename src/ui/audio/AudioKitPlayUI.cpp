/*
 * Decides whether a widget's sound may play and starts it, at once or after a delay. Life-cycle
 * moments arrive through the four overrides, while PlayChange adds the delay.
 */
#include "ui/audio/AudioKitPlayUI.h"

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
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
    // An object without a button passes; a disabled button blocks the sound unless
    // passCheckEnabled is set.
    return !button || passCheckEnabled || button->isEnabled();
}

void AudioKitPlayUI::PlayChange() {
    // A delay of zero or less plays within this call. Otherwise the timer's callback holds a copy
    // of the item, so editing target afterwards does not alter the scheduled sound.
    if (eventDelay <= 0) {
        Play();
        return;
    }
    // Once scheduled the sound comes, even if the trigger is gone by then.
    TaskUtil::DelayCall(eventDelay, engine::Callback<>([item = target] { AudioKitUtil::Play(item); }));
}

void AudioKitPlayUI::Created() {
    Fire(Trigger::OnCreated);
}

void AudioKitPlayUI::Started() {
    Fire(Trigger::OnStart);
    hookUp = TriggerSupport::AtEndOfFrame({this, &AudioKitPlayUI::HookUpChanges});
}

// Tests trigger directly, without canPlay, so a disabled button does not silence this moment or
// the one in Disabled.
void AudioKitPlayUI::Enabled() {
    if (trigger == Trigger::OnActivate)
        Play();
}

void AudioKitPlayUI::Disabled() {
    if (trigger == Trigger::OnDeactivate)
        Play();
}

}  // namespace Tavik
