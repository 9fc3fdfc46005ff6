/*
 * Holds an on/off value, fades a checkmark to match and keeps grouped toggles exclusive. Clicks
 * and setValue both go through Set, which finds the group's other members in a shared list of
 * enabled toggles.
 */
#include "engine/widgets/Toggle.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTweens.h"

namespace engine::widgets {

namespace {

std::vector<Toggle*>& Live() {
    static std::vector<Toggle*> toggles;
    return toggles;
}

void Unlist(Toggle* t) {
    auto& list = Live();
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
}

}  // namespace

Toggle::~Toggle() {
    if (listed)
        Unlist(this);
}

void Toggle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("group", group)("checkmark", checkmark)("fadeDuration", fadeDuration)("startsOn", startsOn);
    fields("allowNone", allowNone);
}

void Toggle::Set(bool on, bool notify, bool instant) {
    // An unchanged value stops here, so it runs no callbacks and does not touch the group.
    if (on == isOn)
        return;
    if (on && group != 0) {
        // The others of the group go off first; a copy, since callbacks may change the list.
        std::vector<Toggle*> others = Live();
        for (Toggle* t : others)
            if (t != this && t->group == group && t->isOn && t->IsAlive())
                t->Set(false, notify, instant);
    }
    // The others are already off at this point, so this toggle's callbacks run after theirs.
    isOn = on;
    ShowMark(instant);
    if (notify) {
        Toggle* before = running;
        running = this;
        onChange.Invoke();
        running = before;
    }
}

void Toggle::ShowMark(bool instant) {
    Widget* mark = checkmark.TryGet();
    if (mark == nullptr)
        return;
    const float alpha = isOn ? 1.0f : 0.0f;
    // An inactive mark gets its alpha at once instead of a tween.
    if (instant || !mark->object().activeInHierarchy())
        mark->setAlpha(alpha);
    else
        AlphaTween::Begin(mark->object(), fadeDuration, alpha);
}

void Toggle::OnClick() {
    if (auto* button = object().GetComponent<Button>(); button && !button->isEnabled())
        return;
    // In a group, a click on the toggle that is on does nothing unless allowNone is set.
    if (isOn && group != 0 && !allowNone)
        return;
    Set(!isOn, true);
}

void Toggle::Created() {
    // Assigned directly, so the starting value neither runs callbacks nor turns off the group.
    isOn = startsOn;
    ShowMark(true);
}

void Toggle::Enabled() {
    // Only enabled toggles are listed; a disabled group member keeps its value when another turns
    // on.
    Live().push_back(this);
    listed = true;
}

void Toggle::Disabled() {
    Unlist(this);
    listed = false;
}

}  // namespace engine::widgets
