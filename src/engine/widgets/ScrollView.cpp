/*
 * Slides a panel's content under touch, then lets it coast and settle. Press opens and closes a
 * drag, and Drag moves the content and adds the distance to a running sum. LateFrame turns that
 * sum into a speed while the touch is down; on release the speed becomes momentum, which later
 * frames spend until the content is at rest. Every direct move goes through MoveRelative, which
 * keeps the object's position and the panel's clip offset in step.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Widget.h"

namespace engine::widgets {

namespace {
constexpr float kRestingSpeed = 1;  // units a second below which carried speed stops
constexpr float kSpringStrength = 13;

// Takes an offset from the panel's own units to its parent's, by scale alone.
glm::vec3 Scaled(glm::vec2 local, const Object& o) {
    const glm::vec3 s = o.localScale();
    return {local.x * s.x, local.y * s.y, 0};
}
}  // namespace

void ScrollView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("movement", movement)("dragEffect", dragEffect)("restrictWithinPanel", restrictWithinPanel)(
        "disableDragIfFits", disableDragIfFits)("momentumAmount", momentumAmount)("dampenStrength", dampenStrength)(
        "contentPivot", contentPivot);
}

Panel* ScrollView::panel() const {
    return object().GetComponent<Panel>();
}

glm::vec4 ScrollView::bounds() const {
    const Panel* p = panel();
    if (!p)
        return glm::vec4(0);
    // Starting from the opposite extremes lets the first corner set both ends of the box.
    glm::vec3 lo(std::numeric_limits<float>::max());
    glm::vec3 hi(std::numeric_limits<float>::lowest());
    bool any = false;
    for (const Widget* w : p->widgets()) {
        if (!w->isActiveAndEnabled())
            continue;
        glm::vec3 corners[4];
        w->WorldCorners(corners);
        for (const glm::vec3& c : corners) {
            const glm::vec3 local = object().InverseTransformPoint(c);
            lo = glm::min(lo, local);
            hi = glm::max(hi, local);
        }
        any = true;
    }
    return any ? glm::vec4(lo.x, lo.y, hi.x, hi.y) : glm::vec4(0);
}

bool ScrollView::shouldMove() const {
    const Panel* p = panel();
    if (!p)
        return false;
    const glm::vec4 b = bounds();
    const glm::vec4 clip = p->localRect();
    // Keeps rounding errors from making content that just fits count as too large.
    constexpr float slack = 0.001f;
    return (canMoveHorizontally() && b.z - b.x > clip.z - clip.x + slack) ||
           (canMoveVertically() && b.w - b.y > clip.w - clip.y + slack);
}

// The clip offset is in the panel's own units, hence the division: at scale 2 a move of 10 shifts
// it by -5. An axis of zero scale leaves the offset alone.
void ScrollView::MoveRelative(const glm::vec3& delta) {
    Object& o = object();
    o.setLocalPosition(o.localPosition() + delta);
    if (Panel* p = panel()) {
        const glm::vec3 s = o.localScale();
        p->clipOffset.x -= s.x != 0 ? delta.x / s.x : 0.0f;
        p->clipOffset.y -= s.y != 0 ? delta.y / s.y : 0.0f;
    }
    onMoved.Invoke();
}

// The move, in the panel's units, that would bring the content back inside; zero on an axis that
// may not scroll.
glm::vec2 ScrollView::Overshoot() const {
    const Panel* p = panel();
    if (!p)
        return {0, 0};
    const glm::vec4 b = bounds();
    glm::vec2 c = p->ConstrainOffset({b.x, b.y}, {b.z, b.w});
    if (!canMoveHorizontally())
        c.x = 0;
    if (!canMoveVertically())
        c.y = 0;
    return c;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const glm::vec2 c = Overshoot();
    // A squared length, so anything under 0.1 units counts as within.
    if (glm::dot(c, c) < 0.01f)
        return false;
    const glm::vec3 delta = Scaled(c, object());
    if (instant) {
        // Stopped first, or a running spring would go on pulling towards its old target.
        DisableSpring();
        MoveRelative(delta);
        momentum = glm::vec3(0);
    } else {
        SpringPanel::Begin(object(), object().localPosition() + delta, kSpringStrength);
    }
    return true;
}

void ScrollView::DisableSpring() {
    if (SpringPanel* spring = object().GetComponent<SpringPanel>())
        spring->setEnabled(false);
}

// The screen delta becomes a world vector as the difference of two points projected at the panel's
// depth. Without a root camera, pixels are taken as world units.
glm::vec3 ScrollView::ToLocal(glm::vec2 screenDelta) const {
    glm::vec3 world{screenDelta, 0};
    const Root* root = Root::For(object());
    if (root && root->cameraIfAny()) {
        const gfx::View view = root->cameraIfAny()->view();
        const float distance = glm::dot(object().position() - view.position(), view.forward());
        world = view.ScreenToWorldPoint({screenDelta, distance}) - view.ScreenToWorldPoint({0, 0, distance});
    }
    const Object* parent = object().parent();
    glm::vec3 local = parent ? parent->InverseTransformVector(world) : world;
    if (!canMoveHorizontally())
        local.x = 0;
    if (!canMoveVertically())
        local.y = 0;
    local.z = 0;
    return local;
}

void ScrollView::Press(bool down) {
    if (down) {
        // A refused press leaves pressed false, so the drags and the release that follow do
        // nothing either.
        if (disableDragIfFits && !shouldMove())
            return;
        pressed = true;
        dragging = false;
        coasting = false;
        momentum = dragged = dragSpeed = glm::vec3(0);
        DisableSpring();
        return;
    }
    if (!pressed)
        return;
    pressed = false;
    if (!dragging)
        return;
    dragging = false;
    // The effect None still coasts, with no speed, so that LateFrame can settle the content and
    // run onStoppedMoving.
    momentum = dragEffect == DragEffect::None ? glm::vec3(0) : dragSpeed * std::max(momentumAmount, 0.0f);
    coasting = true;
    settling = false;
    onDragFinished.Invoke();  // after the speed is set, so that a handler may take it away
}

void ScrollView::Drag(glm::vec2 screenDelta) {
    if (!pressed || (disableDragIfFits && !shouldMove()))
        return;
    const glm::vec3 delta = ToLocal(screenDelta);
    // Movement only along a locked axis does not begin a drag.
    if (delta == glm::vec3(0))
        return;
    if (!dragging) {
        dragging = true;
        onDragStarted.Invoke();
    }
    const glm::vec2 before = Overshoot();
    MoveRelative(delta);
    dragged += delta;
    if (!restrictWithinPanel)
        return;
    if (dragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(true);
        return;
    }
    // Past the edge the content goes only half the way.
    const glm::vec2 after = Overshoot();
    glm::vec2 back{0, 0};
    // Only movement further out is halved. From the edge, a drag of 20 makes the overshoot -20, so
    // back is -10 and the content ends 10 past; a drag back towards the edge counts in full.
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(after[axis]) > std::abs(before[axis]))
            back[axis] = (after[axis] - before[axis]) * 0.5f;
    if (back != glm::vec2(0, 0)) {
        MoveRelative(Scaled(back, object()));
        // The correction counts too, so the release speed matches what the content really did.
        dragged += Scaled(back, object());
    }
}

void ScrollView::LateFrame() {
    const float dt = Time::unscaledDeltaTime();
    if (pressed) {
        if (dt > 0)
            dragSpeed = glm::mix(dragSpeed, dragged / dt, 0.5f);
        dragged = glm::vec3(0);
        return;
    }
    if (!coasting)
        return;
    if (!settling) {
        if (glm::length(momentum) > kRestingSpeed) {
            MoveRelative(momentum * dt);
            onMomentumMove.Invoke();
            // Exponential decay slows the content equally at any frame rate. At 600 units a
            // second, a dampenStrength of 6 and a frame of 1/60 second, it moves 10 units and
            // drops to about 543.
            momentum *= std::exp(-std::max(dampenStrength, 0.0f) * dt);
            if (restrictWithinPanel && Overshoot() != glm::vec2(0, 0)) {
                if (dragEffect == DragEffect::MomentumAndSpring)
                    momentum = glm::vec3(0);  // spring back from here
                else
                    RestrictWithinBounds(true);
            }
            return;
        }
        momentum = glm::vec3(0);
        // Runs once per release, then falls through to the spring check, so content that needs no
        // spring stops in this same frame.
        settling = true;
        if (restrictWithinPanel)
            RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
    }
    // An enabled spring means the content is still on its way back.
    if (const SpringPanel* spring = object().GetComponent<SpringPanel>(); spring && spring->enabled())
        return;
    // Cleared before the handlers run, so a press or momentum set by one is not overwritten here.
    coasting = false;
    settling = false;
    onStoppedMoving.Invoke();
}

// Drops the drag and any carried speed without running the finishing callbacks.
void ScrollView::Disabled() {
    pressed = dragging = coasting = settling = false;
    momentum = dragged = dragSpeed = glm::vec3(0);
}

// Rows -------------------------------------------------------------------------------------------

void DragScrollView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("scrollView", scrollView);
}

// Looked up on each call, so a row moved under another scroll view follows the new one unless a
// view is set.
ScrollView* DragScrollView::Target() const {
    if (ScrollView* set = scrollView.TryGet())
        return set;
    return object().GetComponentInParent<ScrollView>();
}

void DragScrollView::OnPress(bool down) {
    if (ScrollView* s = Target())
        s->Press(down);
}

void DragScrollView::OnDrag(glm::vec2 delta) {
    if (ScrollView* s = Target())
        s->Drag(delta);
}

}  // namespace engine::widgets
