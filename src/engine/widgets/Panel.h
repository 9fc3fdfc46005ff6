#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/graphics/Rect.h"
#include "engine/graphics/Renderer.h"
#include "engine/widgets/Element.h"

namespace engine::widgets {

class Widget;

enum class Clipping {
    None = 0,  ///< the widgets are drawn wherever they are
    Rect = 1,  ///< only what lies inside the clip region is drawn and can be touched
};

/// Draws the widgets below it (down to the next panel) in one go, in order of their depth, so
/// that widgets sharing an atlas cost one draw call. Panels draw in order of their own depth:
/// every widget of a panel of higher depth is over every widget of one of lower depth, whatever
/// the widgets' depths. A panel's alpha multiplies into everything below it, nested panels
/// included; so does its clipping.
///
/// The clip region is a rectangle of the panel's local space, `clipRegion` (centre x, y and size
/// w, h) moved by `clipOffset`; scrolling moves the panel one way and the offset the other, so
/// that the region stays put while the content moves.
class Panel : public Renderer, public Element {
public:
    Clipping clipping = Clipping::None;
    glm::vec4 clipRegion{0, 0, 300, 200};
    glm::vec2 clipOffset{0, 0};

    ~Panel() override;
    void Describe(Fields& fields) override;

    Component& elementComponent() override { return *this; }
    float alpha() const override { return panelAlpha; }
    void setAlpha(float alpha) override;
    /// The clip region, or without clipping the screen area, in the panel's local space.
    glm::vec4 localRect() const override;

    int depth() const { return panelDepth; }
    void setDepth(int depth) { panelDepth = depth; }

    bool hasClipping() const { return clipping != Clipping::None; }
    /// The clip region with its offset: x0, y0, x1, y1 in local space.
    glm::vec4 finalClipRect() const;
    /// Whether a world point lies inside this panel's clip region (always, without clipping).
    bool ClipContains(glm::vec3 world) const;
    /// How far content whose bounds are `min`..`max` (local space) must move to sit well in the
    /// clip region: inside it when smaller, covering it without a gap at either edge when larger.
    glm::vec2 ConstrainOffset(glm::vec2 min, glm::vec2 max) const;

    /// The nearest panel above this one, or null.
    Panel* parentPanel() const;
    /// The widgets it draws, in drawing order once it has drawn.
    const std::vector<Widget*>& widgets() const { return members; }

    void Submit(gfx::Batcher& batcher, const gfx::View& view) override;

    /// The panel on or above `object`, or null.
    static Panel* For(const Object& object);
    /// The enabled panels, in the order they became so.
    static const std::vector<Panel*>& all();

protected:
    void Enabled() override;
    void Disabled() override;
    void LateFrame() override;
    void PlaceRect(glm::vec4 rect, bool horizontal, bool vertical) override;

private:
    friend class Widget;
    void Add(Widget& widget);
    void Remove(Widget& widget);
    /// The clipping of this panel and those above it, in pixels of the view's target; false
    /// when nothing clips.
    bool PixelClip(const gfx::View& view, engine::Rect& out) const;

    int panelDepth = 0;
    float panelAlpha = 1;
    std::vector<Widget*> members;
    bool sortNeeded = false;
};

}  // namespace engine::widgets
