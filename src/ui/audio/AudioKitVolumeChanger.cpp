/*
 * Enabled saves the category's volume and sets the lowered one; Disabled puts the saved one back.
 * The two share origin and lowered, which tell Disabled whether there is anything to undo.
 */
#include "ui/audio/AudioKitVolumeChanger.h"

#include <algorithm>

#include "ui/audio/AudioKitUtil.h"

namespace Tavik {

void AudioKitVolumeChanger::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("target", target)("checkItemId", checkItemId)("volume", volume);
}

void AudioKitVolumeChanger::Enabled() {
    // Cleared first, so that after any early return below the next Disabled changes nothing.
    lowered = false;
    if (target.categoryName.empty())
        return;
    origin = AudioKitUtil::GetCategoryVolume(target.categoryName);
    if (origin <= 0)
        return;
    if (checkItemId && !(AudioKitUtil::IsPlayingMusic() && AudioKitUtil::IsPlaying(target)))
        return;
    AudioKitUtil::SetCategoryVolume(target.categoryName, volume);
    lowered = true;
}

void AudioKitVolumeChanger::Disabled() {
    if (!lowered || target.categoryName.empty() || origin <= 0)
        return;
    // The comparison below uses volume limited to 0 to 1, so a field of 1.5 is compared as 1.
    lowered = false;
    // A volume that changed meanwhile is the player's choice.
    if (AudioKitUtil::GetCategoryVolume(target.categoryName) == std::clamp(volume, 0.0f, 1.0f))
        AudioKitUtil::SetCategoryVolume(target.categoryName, origin);
}

}  // namespace Tavik
