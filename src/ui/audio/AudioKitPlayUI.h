#pragma once

#include "foundation/task/Task.h"
#include "ui/audio/AudioKitPlayBase.h"
#include "ui/audio/WidgetTrigger.h"

namespace Tavik {

/// Plays its item on a widget event of its object (click, hover, press, a change of the object's
/// toggle or counting label) or at a moment of the object's life.
///
/// Widget events play only while the component is enabled and the object's button, if any, is
/// enabled (or `passCheckEnabled`). `OnMouseOver` and `OnPress` ignore a repeated state. A change
/// plays after `eventDelay` seconds of game time; once scheduled it is not cancelled. The change
/// callbacks are hooked up at the end of the frame in which the component starts.
class AudioKitPlayUI : public AudioKitPlayBase, public WidgetTrigger<AudioKitPlayUI> {
public:
    enum class Trigger {
        None = 0,
        OnClick = 1,
        OnMouseOver = 2,
        OnMouseOut = 3,
        OnPress = 4,
        OnRelease = 5,
        OnChange = 6,
        OnCreated = 7,
        OnStart = 8,
        OnActivate = 9,
        OnDeactivate = 10,
    };

    Trigger trigger = Trigger::OnClick;
    bool passCheckEnabled = false;
    float eventDelay = 0.05f;
    /// A change plays only when the toggle's value is `changedValueBool`, or the counter's
    /// progress is exactly `changedValueFloat` (1: its last step).
    bool checkChangedValue = false;
    bool changedValueBool = true;
    float changedValueFloat = 1;

    void Describe(engine::Fields& fields) override;
    bool canPlay() const override;

protected:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;

private:
    friend WidgetTrigger<AudioKitPlayUI>;
    void PlayChange();

    Task hookUp;
};

}  // namespace Tavik
