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
    Changed();
}

float Element::finalAlpha() const {
    float a = alpha();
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

void Element::SetAnchors(AnchorTarget target, glm::vec4 offsets) {
    leftAnchor = {target, 0, offsets.x};
    bottomAnchor = {target, 0, offsets.y};
    rightAnchor = {target, 1, offsets.z};
    topAnchor = {target, 1, offsets.w};
    UpdateAnchors(true);
}

glm::vec4 Element::RectInParent() const {
    const Object& o = elementObject();
    glm::vec4 r = localRect();
    glm::vec3 p = o.localPosition();
    glm::vec3 s = o.localScale();
    return {p.x + r.x * s.x, p.y + r.y * s.y, p.x + r.z * s.x, p.y + r.w * s.y};
}

glm::vec4 Element::TargetRect(AnchorTarget target) const {
    const Object* parent = elementObject().parent();
    if (target == AnchorTarget::Parent) {
        if (Element* pe = parentElement()) {
            if (&pe->elementObject() == parent)
                return pe->localRect();
            glm::vec3 corners[4];
            pe->WorldCorners(corners);
            return BoxIn(parent, corners);
        }
    }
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

void Element::UpdateAnchors(bool force) {
    if (!isAnchored())
        return;
    const std::int64_t frame = Time::frameCount();
    if (!force && anchoredFrame == frame)
        return;
    anchoredFrame = frame;
    if (Element* pe = parentElement())
        pe->ElementLateFrame();

    // Each side's target rectangle, computed once per kind of target.
    glm::vec4 parentRect{0}, screenRect{0};
    bool haveParent = false, haveScreen = false;
    auto target = [&](const Anchor& a) -> const glm::vec4& {
        if (a.target == AnchorTarget::Parent) {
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

    glm::vec4 rect = RectInParent();
    const float width = rect.z - rect.x;
    const float height = rect.w - rect.y;
    auto side = [&](const Anchor& a, bool horizontal) {
        const glm::vec4& t = target(a);
        return horizontal ? Lerp(t.x, t.z, a.relative) + a.absolute : Lerp(t.y, t.w, a.relative) + a.absolute;
    };
    if (leftAnchor.active() && rightAnchor.active()) {
        rect.x = side(leftAnchor, true);
        rect.z = side(rightAnchor, true);
    } else if (leftAnchor.active()) {
        rect.x = side(leftAnchor, true);
        rect.z = rect.x + width;
    } else if (rightAnchor.active()) {
        rect.z = side(rightAnchor, true);
        rect.x = rect.z - width;
    }
    if (bottomAnchor.active() && topAnchor.active()) {
        rect.y = side(bottomAnchor, false);
        rect.w = side(topAnchor, false);
    } else if (bottomAnchor.active()) {
        rect.y = side(bottomAnchor, false);
        rect.w = rect.y + height;
    } else if (topAnchor.active()) {
        rect.w = side(topAnchor, false);
        rect.y = rect.w - height;
    }
    PlaceRect(rect, leftAnchor.active() || rightAnchor.active(), bottomAnchor.active() || topAnchor.active());
}

void Element::Move(glm::vec2 delta) {
    glm::vec2 d{std::nearbyint(delta.x), std::nearbyint(delta.y)};
    Object& o = elementObject();
    o.setLocalPosition(o.localPosition() + glm::vec3(d, 0));
    if (leftAnchor.active())
        leftAnchor.absolute += d.x;
    if (rightAnchor.active())
        rightAnchor.absolute += d.x;
    if (bottomAnchor.active())
        bottomAnchor.absolute += d.y;
    if (topAnchor.active())
        topAnchor.absolute += d.y;
}

void Element::ElementEnabled() {
    Changed();
    anchorsPending = true;
    anchoredFrame = -1;
}

void Element::ElementDisabled() {
    Changed();
}

void Element::ElementLateFrame() {
    if (updateAnchors == AnchorUpdate::OnUpdate || anchorsPending) {
        anchorsPending = false;
        UpdateAnchors();
    }
}

}  // namespace engine::widgets
