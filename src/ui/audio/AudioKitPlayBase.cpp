/*
 * Passes the component's one item to AudioKitUtil; neither Play nor Stop asks canPlay, so a caller
 * must.
 */
#include "ui/audio/AudioKitPlayBase.h"

#include "ui/audio/AudioKitUtil.h"

namespace Tavik {

void AudioKitPlayBase::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("target", target);
}

void AudioKitPlayBase::Play() {
    AudioKitUtil::Play(target);
}

void AudioKitPlayBase::Stop(float fadeOut) {
    AudioKitUtil::Stop(target, fadeOut);
}

}  // namespace Tavik
