/*
 * Attaches each interface rectangle to its panel and caches the vertices it draws. Enabling lists
 * the widget, numbers it and finds its panel; the late frame hook searches again when the parent
 * has changed or the panel is gone, and disabling undoes the listing and leaves the panel. Submit
 * gets the vertices from geometry, which calls OnFill only after a change, and copies them in
 * world space to the batcher.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>

#include <glm/mat4x4.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/widgets/Panel.h"

namespace engine::widgets {

namespace {

std::vector<Widget*>& Live() {
    static std::vector<Widget*> widgets;
    return widgets;
}

std::uint64_t nextSequence = 0;

}  // namespace

Widget::~Widget() {
    // The flag avoids a needless search when Disabled has already taken the widget off the list.
    if (listed) {
        auto& list = Live();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    LeavePanel();
}

void Widget::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("color", color)("pivot", pivot)("size", size)("depth", widgetDepth)("raycastTarget", raycastTarget);
    fields("anchors", anchors);
    fields("anchorMode", anchorMode);
}

void Widget::setAlpha(float alpha) {
    if (color.a != alpha) {
        color.a = alpha;
        Changed();
    }
}

glm::vec4 Widget::localRect() const {
    // With pivot 0.5 and size 100 an axis runs from -50 to 50; with pivot 0 it runs from 0 to 100.
    float x0 = -pivot.x * size.x;
    float y0 = -pivot.y * size.y;
    return {x0, y0, x0 + size.x, y0 + size.y};
}

void Widget::setDepth(int depth) {
    if (depth == widgetDepth)
        return;
    widgetDepth = depth;
    // The panel is only told that its order is out of date; no sorting happens here.
    if (Panel* p = panel())
        p->sortNeeded = true;
}

bool Widget::isVisible() const {
    return isActiveAndEnabled() && effectiveAlpha() > 0.001f;
}

Color Widget::drawingColor() const {
    Color c = color;
    c.a = effectiveAlpha();
    return c;
}

const WidgetGeometry& Widget::geometry() {
    const Color c = drawingColor();
    const glm::vec4 r = localRect();
    // NeedsFill stands first so that it runs at each call, even when another condition already
    // holds: subclasses resolve sprites and load textures in it.
    if (NeedsFill() || changed || !(c == filledColor) || r != filledRect) {
        // Cleared before OnFill, so a MarkChanged made during the fill leads to another fill at
        // the next call.
        changed = false;
        filledColor = c;
        filledRect = r;
        fill.Clear();
        OnFill(fill);
    }
    return fill;
}

void Widget::Submit(gfx::Batcher& batcher, const gfx::View& view, const gfx::DrawState& state,
                    const gfx::DrawOrder& order) {
    (void)view;
    if (drawingColor().a <= 0.001f)
        return;
    const WidgetGeometry& g = geometry();
    gfx::DrawState s = state;
    if (material)
        s.material = material.get();
    const gfx::Material* used = s.material ? s.material : gfx::Graphics::current().defaultMaterial().get();
    // Noted before the empty check, so a widget without quads still reports a queue. An order with
    // a queue of 0 or more overrides the material's own.
    lastQueue = order.queue >= 0 ? order.queue : used->renderQueue();
    if (g.empty())
        return;
    const glm::mat4& m = object().localToWorld();
    const auto& source = g.vertices();
    for (const WidgetGeometry::Run& run : g.runs()) {
        s.texture = run.texture;
        gfx::Vertex* v = batcher.Add(s, order, static_cast<int>(run.quads));
        const gfx::Vertex* from = &source[run.first];
        for (std::uint32_t i = 0; i < run.quads * 4; ++i) {
            // The cached vertices stay in local space and are transformed on each submit, so
            // moving the object needs no refill. Each quad has four vertices.
            v[i] = from[i];
            v[i].position = glm::vec3(m * glm::vec4(from[i].position, 1.0f));
        }
    }
}

bool Widget::Contains(glm::vec3 world) const {
    glm::vec3 local = object().InverseTransformPoint(world);
    glm::vec4 r = localRect();
    // Points exactly on an edge count as inside.
    if (local.x < r.x || local.x > r.z || local.y < r.y || local.y > r.w)
        return false;
    // The whole chain of panels is asked, since a point may lie within the nearest clip region but
    // outside one further up.
    for (const Panel* p = panel(); p != nullptr; p = p->parentPanel())
        if (!p->ClipContains(world))
            return false;
    return true;
}

const std::vector<Widget*>& Widget::all() {
    return Live();
}

void Widget::Created() {
    MarkChanged();
}

void Widget::Enabled() {
    ElementEnabled();
    Live().push_back(this);
    listed = true;
    sequence = ++nextSequence;
    FindPanel();
    MarkChanged();
}

void Widget::Disabled() {
    ElementDisabled();
    auto& list = Live();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    listed = false;
    LeavePanel();
}

void Widget::LateFrame() {
    // The parent is compared because moving the object elsewhere in the hierarchy can put it under
    // a different panel.
    if (object().parent() != knownParent || !owningPanel)
        FindPanel();
    ElementLateFrame();
}

void Widget::PlaceRect(glm::vec4 rect, bool horizontal, bool vertical) {
    Object& o = object();
    glm::vec3 p = o.localPosition();
    glm::vec3 s = o.localScale();
    if (horizontal) {
        // The rectangle is in the parent's units, so its width is divided by the scale: 200 units
        // at scale 2 give a size of 100. A zero scale gives size 0 instead of a division by zero.
        size.x = s.x != 0 ? (rect.z - rect.x) / s.x : 0;
        // Puts the pivot at its share of the width: a rectangle from 10 to 210 with pivot 0.5
        // gives x = 110.
        p.x = rect.x + pivot.x * (rect.z - rect.x);
    }
    if (vertical) {
        size.y = s.y != 0 ? (rect.w - rect.y) / s.y : 0;
        p.y = rect.y + pivot.y * (rect.w - rect.y);
    }
    o.setLocalPosition(p);
}

void Widget::FindPanel() {
    knownParent = object().parent();
    Panel* found = Panel::For(object());
    if (found == panel())
        return;
    // The old panel must let go before the new one adds the widget, so that two panels never hold
    // it at once.
    LeavePanel();
    if (found) {
        owningPanel = found;
        found->Add(*this);
    }
}

void Widget::LeavePanel() {
    // The reference may no longer lead to a panel, in which case only the reference is cleared.
    if (Panel* p = owningPanel.TryGet())
        p->Remove(*this);
    owningPanel = nullptr;
}

}  // namespace engine::widgets
