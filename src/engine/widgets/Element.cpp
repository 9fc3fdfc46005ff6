/*
 * Lays out elements from their anchors and works out alpha and parent lookups through the object
 * hierarchy. A late frame call leads to ApplyAnchors, which lets the parent element place itself
 * first, turns each anchored side into a coordinate in the parent object's space, and hands the
 * rectangle to PlaceRect. A change counter shared by all elements tells when a cached parent must
 * be looked up again, so enabling, disabling and destroying an element each raise it.
 */
#include "engine/widgets/Element.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/widgets/Root.h"

namespace engine::widgets {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The box around points given in world space, in the space of `space` (the world when null).
glm::vec4 BoxIn(const Object* space, const glm::vec3 (&world)[4]) {
    // Starts inside out, so the first point replaces all four bounds.
    glm::vec4 box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const glm::vec3& w : world) {
        glm::vec3 p = space ? space->InverseTransformPoint(w) : w;
        box.x = std::min(box.x, p.x);
        box.y = std::min(box.y, p.y);
        box.z = std::max(box.z, p.x);
        box.w = std::max(box.w, p.y);
    }
    return box;
}

}  // namespace

Element* FindElement(const Object& object) {
    return object.GetComponent<Element>();
}

Element::~Element() {
    // Makes other elements drop cached parent pointers that may lead to this one.
    Changed();
}

float Element::effectiveAlpha() const {
    float a = alpha();
    // Stops early once the product reaches zero; two nested alphas of 0.5 give 0.25.
    for (const Element* p = parentElement(); p != nullptr && a > 0; p = p->parentElement())
        a *= p->alpha();
    return a;
}

void Element::WorldCorners(glm::vec3 (&corners)[4]) const {
    glm::vec4 r = localRect();
    const Object& o = elementObject();
    corners[0] = o.TransformPoint({r.x, r.y, 0});
    corners[1] = o.TransformPoint({r.x, r.w, 0});
    corners[2] = o.TransformPoint({r.z, r.w, 0});
    corners[3] = o.TransformPoint({r.z, r.y, 0});
}

Element* Element::parentElement() const {
    const Object* p = elementObject().parent();
    // The cache holds while the counter and direct parent object are unchanged and a found parent
    // still exists. A null result is cached too. Reparenting of a more distant ancestor is noticed
    // only after the counter moves.
    if (parentVersion == changes && parentObject == p && (parentCache == nullptr || parentRef))
        return parentCache;
    parentVersion = changes;
    parentObject = p;
    parentCache = nullptr;
    parentRef = nullptr;
    for (const Object* o = p; o != nullptr; o = o->parent()) {
        if (Element* e = FindElement(*o)) {
            parentCache = e;
            parentRef = &e->elementComponent();
            break;
        }
    }
    return parentCache;
}

Root* Element::root() const {
    return Root::For(elementObject());
}

void Element::AnchorTo(AnchorTarget target, glm::vec4 offsets) {
    // Fraction 0 is the left or bottom edge and 1 the right or top, so offsets {10, 10, -10, -10}
    // inset the element by 10 units on every side.
    anchors.left = {target, 0, offsets.x};
    anchors.bottom = {target, 0, offsets.y};
    anchors.right = {target, 1, offsets.z};
    anchors.top = {target, 1, offsets.w};
    ApplyAnchors(true);
}

glm::vec4 Element::RectInParent() const {
    const Object& o = elementObject();
    // Applies scale and position but no rotation: x from -50 to 50 at scale 2 and position 100
    // becomes 0 to 200.
    glm::vec4 r = localRect();
    glm::vec3 p = o.localPosition();
    glm::vec3 s = o.localScale();
    return {p.x + r.x * s.x, p.y + r.y * s.y, p.x + r.z * s.x, p.y + r.w * s.y};
}

glm::vec4 Element::TargetRect(AnchorTarget target) const {
    const Object* parent = elementObject().parent();
    if (target == AnchorTarget::Parent) {
        if (Element* pe = parentElement()) {
            // The direct parent's local rectangle is already in the wanted space; a more distant
            // element's goes through world space into that of the direct parent.
            if (&pe->elementObject() == parent)
                return pe->localRect();
            glm::vec3 corners[4];
            pe->WorldCorners(corners);
            return BoxIn(parent, corners);
        }
    }
    // Also reached for a Parent anchor without an enclosing element, which then uses the screen
    // area.
    Root* r = root();
    if (r == nullptr)
        return {0, 0, 0, 0};
    glm::vec4 area = r->screenRect();
    if (&r->object() == parent)
        return area;
    const Object& ro = r->object();
    glm::vec3 corners[4] = {ro.TransformPoint({area.x, area.y, 0}), ro.TransformPoint({area.x, area.w, 0}),
                            ro.TransformPoint({area.z, area.w, 0}), ro.TransformPoint({area.z, area.y, 0})};
    return BoxIn(parent, corners);
}

void Element::ApplyAnchors(bool force) {
    if (!isAnchored())
        return;
    const std::int64_t frame = Time::frameCount();
    if (!force && anchoredFrame == frame)
        return;
    // Recorded before the parent is laid out and kept for forced calls too, so a later unforced
    // call in this frame does nothing.
    anchoredFrame = frame;
    // The parent must settle first, or its rectangle would be a frame behind.
    if (Element* pe = parentElement())
        pe->ElementLateFrame();

    // Each side's target rectangle, computed once per kind of target.
    glm::vec4 parentRect{0}, screenRect{0};
    bool haveParent = false, haveScreen = false;
    auto target = [&](const Anchor& a) -> const glm::vec4& {
        if (a.to == AnchorTarget::Parent) {
            if (!haveParent) {
                parentRect = TargetRect(AnchorTarget::Parent);
                haveParent = true;
            }
            return parentRect;
        }
        if (!haveScreen) {
            screenRect = TargetRect(AnchorTarget::Screen);
            haveScreen = true;
        }
        return screenRect;
    };

    // Width and height are taken before any side moves, because an axis with one anchored side
    // keeps its size.
    glm::vec4 rect = RectInParent();
    const float width = rect.z - rect.x;
    const float height = rect.w - rect.y;
    auto side = [&](const Anchor& a, bool horizontal) {
        const glm::vec4& t = target(a);
        // With a target from 0 to 200, fraction 1 and offset -10 put the side at 190.
        return horizontal ? Lerp(t.x, t.z, a.fraction) + a.offset : Lerp(t.y, t.w, a.fraction) + a.offset;
    };
    // With both sides anchored the old width is ignored; with one, the opposite side follows at
    // the old width.
    if (anchors.left.active() && anchors.right.active()) {
        rect.x = side(anchors.left, true);
        rect.z = side(anchors.right, true);
    } else if (anchors.left.active()) {
        rect.x = side(anchors.left, true);
        rect.z = rect.x + width;
    } else if (anchors.right.active()) {
        rect.z = side(anchors.right, true);
        rect.x = rect.z - width;
    }
    if (anchors.bottom.active() && anchors.top.active()) {
        rect.y = side(anchors.bottom, false);
        rect.w = side(anchors.top, false);
    } else if (anchors.bottom.active()) {
        rect.y = side(anchors.bottom, false);
        rect.w = rect.y + height;
    } else if (anchors.top.active()) {
        rect.w = side(anchors.top, false);
        rect.y = rect.w - height;
    }
    PlaceRect(rect, anchors.left.active() || anchors.right.active(), anchors.bottom.active() || anchors.top.active());
}

void Element::Move(glm::vec2 delta) {
    // Position and offsets shift by the same rounded amount, so a delta of 10.4 adds 10 to each
    // and the next anchoring does not pull the element back.
    glm::vec2 d{std::nearbyint(delta.x), std::nearbyint(delta.y)};
    Object& o = elementObject();
    o.setLocalPosition(o.localPosition() + glm::vec3(d, 0));
    if (anchors.left.active())
        anchors.left.offset += d.x;
    if (anchors.right.active())
        anchors.right.offset += d.x;
    if (anchors.bottom.active())
        anchors.bottom.offset += d.y;
    if (anchors.top.active())
        anchors.top.offset += d.y;
}

void Element::ElementEnabled() {
    Changed();
    // Gives Once mode a fresh placement on each enabling, and resetting the frame lets that happen
    // even if anchors already ran in this frame.
    anchorsPending = true;
    anchoredFrame = -1;
}

void Element::ElementDisabled() {
    Changed();
}

void Element::ElementLateFrame() {
    if (anchorMode == AnchorMode::EveryFrame || anchorsPending) {
        // Cleared first, so Once mode places the element a single time per enabling.
        anchorsPending = false;
        ApplyAnchors();
    }
}

}  // namespace engine::widgets
