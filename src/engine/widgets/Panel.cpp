/*
 * Collects widgets and draws them in one pass, clipped to the panel's region and to those of the
 * panels above. `Add` and `Remove` keep the member list; `Submit` works out the clip, sorts if
 * needed and hands the same draw state and order to each active widget. Enabling and disabling
 * maintain a shared list of live panels. Clip rectangles start in each panel's local space, and
 * `PixelClip` brings them to the view's pixels, where nested ones can be intersected.
 */
#include "engine/widgets/Panel.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/graphics/View.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"

namespace engine::widgets {

namespace {

std::vector<Panel*>& Live() {
    static std::vector<Panel*> panels;
    return panels;
}

void Unlist(Panel* panel) {
    auto& list = Live();
    list.erase(std::remove(list.begin(), list.end(), panel), list.end());
}

}  // namespace

// Repeats the removal done in `Disabled`, which has no effect on a panel no longer listed, so that
// the shared list keeps no pointer to a destroyed panel.
Panel::~Panel() {
    Unlist(this);
}

void Panel::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("depth", panelDepth)("alpha", panelAlpha)("clipping", clipping)("clipRegion", clipRegion);
    fields("clipOffset", clipOffset);
    fields("anchors", anchors);
    fields("anchorMode", anchorMode);
}

void Panel::setAlpha(float alpha) {
    if (panelAlpha != alpha) {
        panelAlpha = alpha;
        Changed();
    }
}

glm::vec4 Panel::finalClipRect() const {
    float cx = clipRegion.x + clipOffset.x;
    float cy = clipRegion.y + clipOffset.y;
    // The region is a centre and a size: (0, 0, 300, 200) with an offset of (0, -50) gives -150,
    // -150, 150, 50.
    return {cx - clipRegion.z * 0.5f, cy - clipRegion.w * 0.5f, cx + clipRegion.z * 0.5f, cy + clipRegion.w * 0.5f};
}

glm::vec4 Panel::localRect() const {
    if (hasClipping())
        return finalClipRect();
    const Root* r = root();
    if (r == nullptr)
        return {0, 0, 0, 0};
    glm::vec4 area = r->screenRect();
    if (&r->object() == &object())
        return area;
    const Object& ro = r->object();
    glm::vec3 a = object().InverseTransformPoint(ro.TransformPoint({area.x, area.y, 0}));
    glm::vec3 b = object().InverseTransformPoint(ro.TransformPoint({area.z, area.w, 0}));
    // A negative scale can swap the two corners, so they are put in order again.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Panel::ClipContains(glm::vec3 world) const {
    if (!hasClipping())
        return true;
    glm::vec3 p = object().InverseTransformPoint(world);
    glm::vec4 r = finalClipRect();
    return p.x >= r.x && p.x <= r.z && p.y >= r.y && p.y <= r.w;
}

glm::vec2 Panel::ConstrainOffset(glm::vec2 min, glm::vec2 max) const {
    const glm::vec4 area = localRect();
    const glm::vec2 lo{area.x, area.y};
    const glm::vec2 hi{area.z, area.w};
    glm::vec2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // In a region of -150..150, content at 100..200 fits and moves by -50 to 50..150, while
        // content at -100..400 is larger and moves by -50 to -150..350.
        if (max[axis] - min[axis] <= hi[axis] - lo[axis]) {
            // Smaller than the region: it must lie inside.
            if (min[axis] < lo[axis])
                offset[axis] = lo[axis] - min[axis];
            else if (max[axis] > hi[axis])
                offset[axis] = hi[axis] - max[axis];
        } else {
            // Larger: it must leave no gap at either edge.
            if (min[axis] > lo[axis])
                offset[axis] = lo[axis] - min[axis];
            else if (max[axis] < hi[axis])
                offset[axis] = hi[axis] - max[axis];
        }
    }
    return offset;
}

Panel* Panel::parentPanel() const {
    // Starts at the parent, since a search from the object itself would find this panel again and
    // the loop in `PixelClip` would not end.
    const Object* above = object().parent();
    return above ? above->GetComponentInParent<Panel>() : nullptr;
}

Panel* Panel::For(const Object& object) {
    return object.GetComponentInParent<Panel>();
}

// Returns the shared list itself, so enabling or disabling a panel while walking it breaks the
// iteration.
const std::vector<Panel*>& Panel::all() {
    return Live();
}

void Panel::Add(Widget& widget) {
    members.push_back(&widget);
    sortNeeded = true;
}

void Panel::Remove(Widget& widget) {
    // The others keep their order, so no new sort is needed.
    members.erase(std::remove(members.begin(), members.end(), &widget), members.end());
}

bool Panel::PixelClip(const gfx::View& view, engine::Rect& out) const {
    bool clipped = false;
    float x0 = -1e30f, y0 = -1e30f, x1 = 1e30f, y1 = 1e30f;
    for (const Panel* p = this; p != nullptr; p = p->parentPanel()) {
        if (!p->hasClipping())
            continue;
        clipped = true;
        glm::vec4 r = p->finalClipRect();
        const Object& o = p->object();
        glm::vec3 a = view.WorldToScreenPoint(o.TransformPoint({r.x, r.y, 0}));
        glm::vec3 b = view.WorldToScreenPoint(o.TransformPoint({r.z, r.w, 0}));
        x0 = std::max(x0, std::min(a.x, b.x));
        y0 = std::max(y0, std::min(a.y, b.y));
        x1 = std::min(x1, std::max(a.x, b.x));
        y1 = std::min(y1, std::max(a.y, b.y));
    }
    // Regions that do not meet give a size of 0: 0..100 and 150..300 leave x0 at 150 and x1 at
    // 100, and `Submit` then draws nothing. `out` stays untouched when nothing clips.
    if (clipped)
        out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return clipped;
}

void Panel::Submit(gfx::Batcher& batcher, const gfx::View& view) {
    if (members.empty() || effectiveAlpha() <= 0.001f)
        return;
    gfx::DrawState state = drawState();
    if (PixelClip(view, state.clip)) {
        if (state.clip.width <= 0 || state.clip.height <= 0)
            return;
        state.clipped = true;
    }
    gfx::DrawOrder order = drawOrder(view);
    order.order = panelDepth;
    if (sortNeeded) {
        // `sequence` settles equal depths, because std::sort does not promise to keep equal
        // elements in order.
        std::sort(members.begin(), members.end(), [](const Widget* a, const Widget* b) {
            if (a->widgetDepth != b->widgetDepth)
                return a->widgetDepth < b->widgetDepth;
            return a->sequence < b->sequence;
        });
        sortNeeded = false;
    }
    // The list is walked in place, so a widget must not join or leave this panel from within its
    // own `Submit`.
    for (Widget* w : members)
        if (w->isActiveAndEnabled())
            w->Submit(batcher, view, state, order);
}

void Panel::Enabled() {
    Renderer::Enabled();
    ElementEnabled();
    Live().push_back(this);
}

void Panel::Disabled() {
    Renderer::Disabled();
    ElementDisabled();
    Unlist(this);
}

void Panel::LateFrame() {
    ElementLateFrame();
}

void Panel::PlaceRect(glm::vec4 rect, bool horizontal, bool vertical) {
    Object& o = object();
    glm::vec3 p = o.localPosition();
    glm::vec3 s = o.localScale();
    if (hasClipping()) {
        auto local = [](float v, float origin, float scale) { return scale != 0 ? (v - origin) / scale : 0.0f; };
        // With position 100 and scale 2, a rect from 0 to 400 becomes -50..150 locally: centre 50,
        // width 200. A clipOffset.x of 10 is taken off, leaving clipRegion.x at 40, because
        // `finalClipRect` adds it back.
        if (horizontal) {
            float a = local(rect.x, p.x, s.x), b = local(rect.z, p.x, s.x);
            clipRegion.x = (a + b) * 0.5f - clipOffset.x;
            clipRegion.z = b - a;
        }
        if (vertical) {
            float a = local(rect.y, p.y, s.y), b = local(rect.w, p.y, s.y);
            clipRegion.y = (a + b) * 0.5f - clipOffset.y;
            clipRegion.w = b - a;
        }
        return;
    }
    // Without clipping there is no region to resize, so the object is only centred on the rect,
    // and an axis not asked for keeps its position.
    if (horizontal)
        p.x = (rect.x + rect.z) * 0.5f;
    if (vertical)
        p.y = (rect.y + rect.w) * 0.5f;
    o.setLocalPosition(p);
}

}  // namespace engine::widgets
