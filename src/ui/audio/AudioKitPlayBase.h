#pragma once

#include "engine/core/Component.h"
#include "ui/audio/AudioKitItemInfo.h"

namespace Tavik {

/// Base of the sound triggers that content puts on widgets and panels: one item, played and
/// stopped through `AudioKitUtil`, so the player's switches gate every trigger.
class AudioKitPlayBase : public engine::Component {
public:
    AudioKitItemInfo target;

    void Describe(engine::Fields& fields) override;

    /// True while the component is enabled.
    virtual bool canPlay() const { return enabled(); }
    virtual void Play();
    virtual void Stop(float fadeOut = 0);
};

}  // namespace Tavik
