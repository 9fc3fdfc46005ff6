/*
 * Places a bar on a track from a value and a share, and turns touches on either widget back into a
 * value. Handles put on both widgets at creation pass presses and drags to Touched, which calls
 * setValue, which moves the bar before running the callbacks. Placing and touch reading compute
 * the same track geometry, so a change to one must be matched in the other.
 */
#include "engine/widgets/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/View.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetEvents.h"

namespace engine::widgets {

namespace {
// The track along the bar's axis, in the parent space the two widgets share. The value is spread
// over travel(), not the whole length: a track of 400 with a bar of 100 leaves 300.
struct Track {
    float start = 0;
    float length = 0;
    float bar = 0;  // the bar's length
    float travel() const { return length - bar; }
};
}  // namespace

void ScrollBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("value", current01)("barSize", share)("foreground", foreground)("background", background)("direction",
                                                                                                     direction);
}

// Limits the starting values without running onChange. A handle already on a widget's object is
// reused and pointed at this bar.
void ScrollBar::Created() {
    current01 = std::clamp(current01, 0.0f, 1.0f);
    share = std::clamp(share, 0.0f, 1.0f);
    for (Widget* w : {foreground.TryGet(), background.TryGet()}) {
        if (!w)
            continue;
        auto* handle = w->object().GetComponent<ScrollBarHandle>();
        if (!handle)
            handle = &w->object().AddComponent<ScrollBarHandle>();
        handle->bar = this;
    }
    ForceUpdate();
}

void ScrollBar::setValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == current01)
        return;
    current01 = v;
    ForceUpdate();
    ScrollBar* before = running;
    running = this;
    onChange.Invoke();
    running = before;
}

// Leaves the value alone and runs no callbacks, though the bar moves because its travel changes.
void ScrollBar::setBarSize(float size) {
    share = std::clamp(size, 0.0f, 1.0f);
    ForceUpdate();
}

void ScrollBar::ForceUpdate() {
    Widget* fg = foreground.TryGet();
    Widget* bg = background.TryGet();
    if (!fg || !bg)
        return;
    const int axis = horizontal() ? 0 : 1;
    Track t;
    t.length = bg->size[axis];
    t.start = bg->object().localPosition()[axis] - bg->pivot[axis] * t.length;
    t.bar = std::round(t.length * share);
    const float offset = t.travel() * (inverted() ? 1 - current01 : current01);
    fg->size[axis] = t.bar;
    glm::vec3 p = fg->object().localPosition();
    // With start -200, length 400, share 0.25, value 0.5 and pivot 0.5, the bar is 100 long, the
    // offset 150 and the position 0, the middle of the track.
    p[axis] = t.start + offset + fg->pivot[axis] * t.bar;
    fg->object().setLocalPosition(p);
}

// Writes the result only when it returns true.
bool ScrollBar::Along(glm::vec2 screen, float& along) const {
    const Widget* bg = background.TryGet();
    const Root* root = Root::For(object());
    if (!bg || !root || !root->cameraIfAny())
        return false;
    const gfx::View view = root->cameraIfAny()->view();
    const Object* space = bg->object().parent();
    const glm::vec3 origin = space ? space->position() : glm::vec3(0);
    const float distance = glm::dot(origin - view.position(), view.forward());
    const glm::vec3 world = view.ScreenToWorldPoint({screen, distance});
    along = (space ? space->InverseTransformPoint(world) : world)[horizontal() ? 0 : 1];
    return true;
}

void ScrollBar::Touched(const Object& on, bool pressed) {
    const WidgetEvents::Touch* touch = WidgetEvents::Shared().currentTouch();
    const Widget* bg = background.TryGet();
    float along = 0;
    if (!touch || !bg || !Along(touch->position, along))
        return;
    const int axis = horizontal() ? 0 : 1;
    Track t;
    t.length = bg->size[axis];
    t.start = bg->object().localPosition()[axis] - bg->pivot[axis] * t.length;
    t.bar = std::round(t.length * share);
    // A bar as long as its track has nowhere to go, and the division below needs a travel above
    // zero.
    if (t.travel() <= 0)
        return;
    const float middle = t.start + t.travel() * (inverted() ? 1 - current01 : current01) + t.bar * 0.5f;
    const Widget* fg = foreground.TryGet();
    // Set on the press and kept for the drags that follow. Taking the bar 20 units past its middle
    // stores 20, so it does not jump; a press on the track stores 0, which centres the bar on the
    // touch.
    if (pressed)
        grab = fg && &on == &fg->object() ? along - middle : 0.0f;
    // Undoes the placing: with start -200, bar 100, travel 300 and grab 20, a touch at 80 gives
    // 210 / 300 = 0.7. Touches beyond the ends are clamped by setValue.
    const float f = (along - grab - t.start - t.bar * 0.5f) / t.travel();
    setValue(inverted() ? 1 - f : f);
}

void ScrollBarHandle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("bar", bar);
}

// Releases are ignored; the value was already set by the press or the last drag.
void ScrollBarHandle::OnPress(bool pressed) {
    if (ScrollBar* b = bar.TryGet(); b && pressed)
        b->Touched(object(), true);
}

void ScrollBarHandle::OnDrag(glm::vec2) {
    if (ScrollBar* b = bar.TryGet())
        b->Touched(object(), false);
}

}  // namespace engine::widgets
