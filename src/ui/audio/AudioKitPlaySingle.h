#pragma once

#include "ui/audio/AudioKitPlayBase.h"

namespace Tavik {

/// Plays its item at a moment of its object's life. A panel's open sound is one of these, which
/// the game's panel base plays itself each time the panel is shown, whatever its trigger.
class AudioKitPlaySingle : public AudioKitPlayBase {
public:
    enum class Trigger { None = 0, OnCreated = 1, OnStart = 2, OnActivate = 3, OnDeactivate = 4 };

    Trigger trigger = Trigger::OnCreated;

    void Describe(engine::Fields& fields) override;

protected:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace Tavik
