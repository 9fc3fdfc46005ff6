#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/EventHandler.h"

namespace engine::widgets {

class Widget;

enum class BarDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// A value from 0 to 1 shown by a foreground widget: a filled sprite is cut at the value, any
/// other widget is shortened from its far end (the full length being the foreground's size when
/// the bar starts). A thumb object, when set, sits at the value's point along the bar. With
/// `steps` of 2 or more the value snaps to that many evenly spaced steps.
///
/// `onChange` runs after every change of the value, whoever makes it; `current()` names the bar.
class ProgressBar : public Component {
public:
    Ref<Widget> foreground;
    Ref<Object> thumb;
    BarDirection fillDirection = BarDirection::LeftToRight;
    int steps = 0;
    CallbackList<> onChange;

    void Describe(Fields& fields) override;

    float value() const { return current01; }
    /// Clamps to 0..1 and snaps to the steps; runs `onChange` when the value changes.
    void setValue(float value);
    /// Applies the value to the foreground and the thumb now.
    void ForceUpdate();

    /// The bar whose change callbacks run, or null.
    static ProgressBar* current() { return running; }

protected:
    void Created() override;
    /// The value at a screen point, from where it falls along the bar; the current value when
    /// the bar cannot tell.
    float ValueAt(glm::vec2 screen);

private:
    float Snap(float value) const;
    void CaptureFull();
    bool horizontal() const {
        return fillDirection == BarDirection::LeftToRight || fillDirection == BarDirection::RightToLeft;
    }
    bool inverted() const {
        return fillDirection == BarDirection::RightToLeft || fillDirection == BarDirection::TopToBottom;
    }

    float current01 = 1;
    bool captured = false;
    glm::vec2 fullSize{0, 0};
    glm::vec3 fullPosition{0, 0, 0};
    static inline ProgressBar* running = nullptr;
};

/// A progress bar the player sets: pressing or dragging on its object (or on the thumb and other
/// children without handlers of their own) moves the value to the touch.
class Slider : public ProgressBar, public EventHandler {
public:
    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;

private:
    void FollowTouch();
};

}  // namespace engine::widgets
