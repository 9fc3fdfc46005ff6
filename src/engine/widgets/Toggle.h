#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/EventHandler.h"

namespace engine::widgets {

class Widget;

/// An on/off control on the object of a raycast widget; a click flips it. Toggles that share a
/// non-zero `group` are exclusive: turning one on turns the others off, and unless
/// `allowNone` the player cannot turn the last one off.
///
/// `onChange` runs only for changes the player makes (a click, and the group members it turns
/// off), never for a value set by code, so that code can show a stored setting without the
/// setting being stored again. While it runs, `current()` names the toggle that changed.
class Toggle : public Component, public EventHandler {
public:
    int group = 0;
    /// The mark that shows the value: fully opaque while on, transparent while off.
    Ref<Widget> checkmark;
    float fadeDuration = 0.15f;
    bool startsOn = false;
    bool allowNone = false;
    CallbackList<> onChange;

    ~Toggle() override;
    void Describe(Fields& fields) override;

    bool value() const { return isOn; }
    /// Sets the value from code: the look and the group follow, `onChange` does not run.
    void setValue(bool on) { Set(on, false, false); }
    /// Sets the value, running `onChange` (here and in the group) when `notify`; `instant` skips
    /// the fade of the mark.
    void Set(bool on, bool notify, bool instant = false);

    /// The toggle whose change callbacks run, or null.
    static Toggle* current() { return running; }

    void OnClick() override;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

private:
    void ShowMark(bool instant);

    bool isOn = false;
    bool listed = false;
    static inline Toggle* running = nullptr;
};

}  // namespace engine::widgets
