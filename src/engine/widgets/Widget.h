#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Batcher.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/WidgetGeometry.h"

namespace engine::gfx {
class Material;
struct View;
}  // namespace engine::gfx

namespace engine::widgets {

class Panel;

/// Base of everything drawn in a user interface: a rectangle of `size` units around its object's
/// position, placed by `pivot`, drawn by the nearest panel above it in order of `depth`, tinted by
/// `color` whose alpha multiplies with that of every enclosing widget and panel.
///
/// A plain widget draws nothing; with `raycastTarget` it still takes the touches that land on it,
/// which is how an invisible blocker is made. Subclasses draw by filling their geometry in
/// `OnFill`; it is filled again only when the look changes (`MarkChanged`, or a change of the
/// rectangle or the drawing colour, which the widget notices by itself).
class Widget : public Component, public Element {
public:
    Color color = Color::White();
    /// Where the object's position lies in the rectangle: (0, 0) bottom-left, (1, 1) top-right.
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 size{100, 100};
    /// Takes touches: the hit tests find it, and its object gets the pointer events.
    bool raycastTarget = false;
    /// Drawn with this material instead of the panel's.
    std::shared_ptr<gfx::Material> material;

    ~Widget() override;
    void Describe(Fields& fields) override;

    Component& elementComponent() override { return *this; }
    float alpha() const override { return color.a; }
    void setAlpha(float alpha) override;
    glm::vec4 localRect() const override;

    /// Among the widgets of one panel, higher depths draw over lower ones and win hit tests.
    int depth() const { return widgetDepth; }
    void setDepth(int depth);

    float width() const { return size.x; }
    float height() const { return size.y; }
    void setWidth(float width) { size.x = width; }
    void setHeight(float height) { size.y = height; }
    /// Sets the size to the natural size of what it shows (a sprite's pixels, a text's extent).
    virtual void MakePixelPerfect() {}

    /// The panel that draws it, or null while it is under none (it is then not drawn).
    Panel* panel() const { return owningPanel.TryGet(); }
    /// Active, enabled, and not fully transparent.
    bool isVisible() const;
    /// The colour it is drawn with: `color` with the final alpha.
    Color drawingColor() const;
    /// Its rectangle as drawn: x0, y0, x1, y1 in local units.
    glm::vec4 drawingRect() const { return localRect(); }

    /// Makes the geometry be filled again before the next draw.
    void MarkChanged() { changed = true; }
    /// The geometry, filled now if the look has changed.
    const WidgetGeometry& geometry();
    /// The render queue of the widget's last draw, or -1 while it has not been drawn.
    int drawnQueue() const { return lastQueue; }

    /// Adds the widget's quads for `view`; called by its panel.
    void Submit(gfx::Batcher& batcher, const gfx::View& view, const gfx::DrawState& state, const gfx::DrawOrder& order);

    /// Whether a point in world space lies in the rectangle and inside every clipping panel above.
    bool Contains(glm::vec3 world) const;

    /// Counts enablings: of two widgets otherwise equal, the one enabled later is on top.
    std::uint64_t enableOrder() const { return sequence; }

    /// The enabled widgets, in the order they became so.
    static const std::vector<Widget*>& all();

protected:
    /// Appends what the widget draws; the geometry is empty when this is called.
    virtual void OnFill(WidgetGeometry& geometry) { (void)geometry; }
    /// Whether the look changed in a way the widget does not report through `MarkChanged`; asked
    /// before each draw.
    virtual bool NeedsFill() { return false; }

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;
    void PlaceRect(glm::vec4 rect, bool horizontal, bool vertical) override;

private:
    friend class Panel;
    void FindPanel();
    void LeavePanel();

    int widgetDepth = 0;
    std::uint64_t sequence = 0;
    Ref<Panel> owningPanel;
    const Object* knownParent = nullptr;
    WidgetGeometry fill;
    bool changed = true;
    Color filledColor{-1, -1, -1, -1};
    glm::vec4 filledRect{0};
    int lastQueue = -1;
    bool listed = false;
};

}  // namespace engine::widgets
