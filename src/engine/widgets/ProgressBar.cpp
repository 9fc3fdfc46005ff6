/*
 * Turns a number from 0 to 1 into the length or fill of a widget, and for the slider turns a touch
 * back into that number. Changes go through setValue, which snaps, redraws and then runs the
 * callbacks. Drawing and touch reading both measure against a full size and place captured once,
 * because the foreground's own size shrinks with the value.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/View.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetEvents.h"

namespace engine::widgets {

void ProgressBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("value", current01)("foreground", foreground)("thumb", thumb)("fillDirection", fillDirection);
    fields("steps", steps);
}

// With 5 steps there are 4 intervals: 0.3 becomes 1.2, rounds to 1 and gives 0.25. With steps at 1
// or less the value is only clamped.
float ProgressBar::Snap(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (steps > 1) {
        const float intervals = static_cast<float>(steps - 1);
        v = std::nearbyint(v * intervals) / intervals;
    }
    return v;
}

void ProgressBar::setValue(float v) {
    v = Snap(v);
    // Compared after snapping, so a drag within one step runs no callbacks.
    if (v == current01)
        return;
    current01 = v;
    ForceUpdate();
    // Restored after the callbacks, so a handler that sets another bar finds this one current
    // again afterwards.
    ProgressBar* before = running;
    running = this;
    onChange.Invoke();
    running = before;
}

void ProgressBar::Created() {
    current01 = Snap(current01);
    ForceUpdate();
}

// Must run before the first resize, or a shortened foreground would pass for the full one. Without
// a foreground it tries again on a later call.
void ProgressBar::CaptureFull() {
    if (captured)
        return;
    if (Widget* fg = foreground.TryGet()) {
        captured = true;
        fullSize = fg->size;
        fullPosition = fg->object().localPosition();
    }
}

void ProgressBar::ForceUpdate() {
    Widget* fg = foreground.TryGet();
    if (fg == nullptr)
        return;
    CaptureFull();
    const float v = current01;
    auto* sprite = dynamic_cast<SpriteWidget*>(fg);
    // The full bar in the foreground's parent space: its start and length on the bar's axis.
    const int axis = horizontal() ? 0 : 1;
    const float pivot = fg->pivot[axis];
    const float length = fullSize[axis];
    const float start = fullPosition[axis] - pivot * length;
    if (sprite != nullptr && sprite->spriteType == SpriteType::Filled) {
        sprite->fillDirection = horizontal() ? FillDirection::Horizontal : FillDirection::Vertical;
        sprite->invert = inverted();
        sprite->fillAmount = v;
    } else {
        glm::vec3 p = fullPosition;
        const float shown = std::round(length * v);
        fg->size[axis] = shown;
        // Holds the starting edge still for any pivot: with start -100, length 200, pivot 0.5 and
        // value 0.25, shown is 50 and the position -75, or 75 when inverted.
        p[axis] = inverted() ? start + length - (1 - pivot) * shown : start + pivot * shown;
        fg->object().setLocalPosition(p);
    }
    if (Object* t = thumb.TryGet()) {
        glm::vec3 p = t->localPosition();
        p[axis] = inverted() ? start + length * (1 - v) : start + length * v;
        t->setLocalPosition(p);
    }
}

// Projects the point onto the depth of the foreground's parent. The result may fall outside 0..1;
// setValue clamps it.
float ProgressBar::ValueAt(glm::vec2 screen) {
    Widget* fg = foreground.TryGet();
    Root* root = Root::For(object());
    if (fg == nullptr || root == nullptr || root->cameraIfAny() == nullptr)
        return current01;
    CaptureFull();
    const gfx::View view = root->camera().view();
    Object* space = fg->object().parent();
    glm::vec3 origin = space ? space->position() : glm::vec3(0);
    const float distance = glm::dot(origin - view.position(), view.forward());
    glm::vec3 world = view.ScreenToWorldPoint({screen.x, screen.y, distance});
    glm::vec3 local = space ? space->InverseTransformPoint(world) : world;
    const int axis = horizontal() ? 0 : 1;
    const float length = fullSize[axis];
    if (length <= 0)
        return current01;
    const float start = fullPosition[axis] - fg->pivot[axis] * length;
    const float f = (local[axis] - start) / length;
    return inverted() ? 1 - f : f;
}

void Slider::FollowTouch() {
    if (const WidgetEvents::Touch* t = WidgetEvents::Shared().currentTouch())
        setValue(ValueAt(t->position));
}

void Slider::OnPress(bool pressed) {
    if (pressed)
        FollowTouch();
}

// Reads the touch's position rather than the delta, so movement lost to snapping does not add up.
void Slider::OnDrag(glm::vec2) {
    FollowTouch();
}

}  // namespace engine::widgets
