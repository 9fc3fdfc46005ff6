/*
 * Plays the item at the life-cycle moment that trigger selects, each callback testing for its own
 * value.
 */
#include "ui/audio/AudioKitPlaySingle.h"

namespace Tavik {

void AudioKitPlaySingle::Describe(engine::Fields& fields) {
    AudioKitPlayBase::Describe(fields);
    fields("trigger", trigger);
}

void AudioKitPlaySingle::Created() {
    if (canPlay() && trigger == Trigger::OnCreated)
        Play();
}

void AudioKitPlaySingle::Started() {
    if (canPlay() && trigger == Trigger::OnStart)
        Play();
}

void AudioKitPlaySingle::Enabled() {
    if (trigger == Trigger::OnActivate)
        Play();
}

// Plays without asking canPlay, which holds only while the component is enabled.
void AudioKitPlaySingle::Disabled() {
    if (trigger == Trigger::OnDeactivate)
        Play();
}

}  // namespace Tavik
