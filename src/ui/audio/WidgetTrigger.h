#pragma once

#include "engine/widgets/EventHandler.h"
#include "engine/widgets/Toggle.h"
#include "ui/audio/TriggerSupport.h"

namespace Tavik {

/// The event model that the sound and the vibration triggers share, over either one's numbering
/// of triggers: which widget event or moment plays, and when a change of the object's toggle or
/// counting label counts.
///
/// `Self` derives from this and from `engine::Component`. It has the fields `trigger` (of its own
/// enumeration `Trigger`), `checkChangedValue`, `changedValueBool` and `changedValueFloat`, and
/// supplies `canPlay()`, `Play()` and `PlayChange()` (what an accepted change plays). It calls
/// `Fire` from its life hooks and `HookUpChanges` once its object is complete.
template <class Self>
class WidgetTrigger : public engine::widgets::EventHandler {
public:
    void OnClick() override { Fire(Self::Trigger::OnClick); }
    /// Hover and press share one remembered state; a repeat of it is ignored only by the
    /// trigger that listens for the first of the pair.
    void OnHover(bool over) override {
        using T = typename Self::Trigger;
        if (TriggerSupport::AcceptState(isOver, over, self().trigger == T::OnMouseOver))
            Fire(over ? T::OnMouseOver : T::OnMouseOut);
    }
    void OnPress(bool pressed) override {
        using T = typename Self::Trigger;
        if (TriggerSupport::AcceptState(isOver, pressed, self().trigger == T::OnPress))
            Fire(pressed ? T::OnPress : T::OnRelease);
    }
    void OnSelect(bool selected) override {
        if (self().canPlay() && TriggerSupport::AcceptSelect(selected))
            OnHover(selected);
    }
    void OnChangeBool() {
        Self& s = self();
        if (!s.canPlay() || s.trigger != Self::Trigger::OnChange)
            return;
        if (s.checkChangedValue) {
            auto* toggle = TriggerSupport::FindToggle(s.object());
            if (!toggle || toggle->value() != s.changedValueBool)
                return;
        }
        s.PlayChange();
    }
    void OnChangeFloat() {
        Self& s = self();
        if (!s.canPlay() || s.trigger != Self::Trigger::OnChange)
            return;
        if (s.checkChangedValue) {
            ICounterProgress* counter = TriggerSupport::FindCounter(s.object());
            if (!counter || counter->progress() != s.changedValueFloat)
                return;
        }
        s.PlayChange();
    }

protected:
    /// Plays when `moment` is the trigger and the component can play.
    template <class Trigger>
    void Fire(Trigger moment) {
        if (self().canPlay() && self().trigger == moment)
            self().Play();
    }

    /// Listens to the object's toggle and counting label, at most once each.
    void HookUpChanges() {
        if (auto* toggle = TriggerSupport::FindToggle(self().object()))
            toggle->onChange.AddUnique({&self(), &WidgetTrigger::OnChangeBool});
        if (ICounterProgress* counter = TriggerSupport::FindCounter(self().object()))
            counter->onChange().AddUnique({&self(), &WidgetTrigger::OnChangeFloat});
    }

private:
    Self& self() { return static_cast<Self&>(*this); }

    bool isOver = false;
};

}  // namespace Tavik
