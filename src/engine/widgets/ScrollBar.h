#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/widgets/EventHandler.h"
#include "engine/widgets/ProgressBar.h"

namespace engine::widgets {

class Widget;

/// A scroll bar: a track (`background`) and a bar (`foreground`) that covers `barSize` of the
/// track and sits `value` of the way along it, from its start (the left, or for `TopToBottom` the
/// top) to its end. Pressing the track brings the bar's middle to the touch; dragging the bar moves
/// it with the touch. `onChange` runs after every change of the value, whoever makes it, with
/// `current()` naming the bar.
///
/// The two widgets share a parent; the track keeps its place and size, the bar is moved and
/// resized along the track (its other measure is left alone). The bar hears the touches through a
/// `ScrollBarHandle` that it puts on both widgets' objects when it is created, so that other
/// listeners there, added later, find the value already changed.
class ScrollBar : public Component {
public:
    Ref<Widget> foreground;
    Ref<Widget> background;
    BarDirection direction = BarDirection::LeftToRight;
    CallbackList<> onChange;

    void Describe(Fields& fields) override;

    float value() const { return current01; }
    /// Clamps to 0..1; runs `onChange` when the value changes.
    void setValue(float value);
    /// The share of the track the bar covers, 0..1.
    float barSize() const { return share; }
    void setBarSize(float size);
    /// Places the bar for the value and size now.
    void ForceUpdate();

    /// A touch on the track or the bar went down (true) or moved; the handles call this.
    void Touched(const Object& on, bool pressed);

    static ScrollBar* current() { return running; }

protected:
    void Created() override;

private:
    bool horizontal() const { return direction == BarDirection::LeftToRight || direction == BarDirection::RightToLeft; }
    bool inverted() const { return direction == BarDirection::RightToLeft || direction == BarDirection::TopToBottom; }
    /// Where a screen point falls along the track, in the track's parent space; false when the
    /// bar cannot tell.
    bool Along(glm::vec2 screen, float& along) const;

    float current01 = 0;
    float share = 0.25f;
    float grab = 0;  // from the bar's middle to where it was taken hold of
    static inline ScrollBar* running = nullptr;
};

/// Tells a scroll bar about the presses and drags on its track or bar.
class ScrollBarHandle : public Component, public EventHandler {
public:
    Ref<ScrollBar> bar;

    void Describe(Fields& fields) override;
    void OnPress(bool pressed) override;
    void OnDrag(glm::vec2 delta) override;
};

}  // namespace engine::widgets
