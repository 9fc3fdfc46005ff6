#pragma once

#include "engine/core/Component.h"
#include "ui/audio/AudioKitItemInfo.h"

namespace Tavik {

/// Lowers the volume of a sound category while its object is active (a dialog over the music,
/// say), and gives the category its volume back when the object goes.
///
/// A silenced category (volume 0) is left alone. With `checkItemId` the volume is lowered only
/// while `target` is the music that plays. The volume comes back only where it is still the
/// lowered one, so a mute or another change the player made meanwhile stays.
class AudioKitVolumeChanger : public engine::Component {
public:
    /// The item whose category is lowered; no target without a category name.
    AudioKitItemInfo target;
    bool checkItemId = false;
    float volume = 0.3f;

    void Describe(engine::Fields& fields) override;
    /// The category volume found when the changer was last enabled.
    float volumeOrigin() const { return origin; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    float origin = 0;
    bool lowered = false;
};

}  // namespace Tavik
