#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace engine::widgets {

class Root;

/// What a side of an element is anchored to.
enum class AnchorTarget {
    None = 0,    ///< the side is placed by hand
    Parent = 1,  ///< the nearest enclosing element (the screen when there is none)
    Screen = 2,  ///< the edges of the screen area of the element's root
};

/// One side's anchor: the side sits `fraction` of the way across what it is anchored `to` (0 at
/// its left or bottom edge, 1 at its right or top edge), then `offset` units further.
struct Anchor {
    AnchorTarget to = AnchorTarget::None;
    float fraction = 0;
    float offset = 0;

    bool active() const { return to != AnchorTarget::None; }
    void Describe(Fields& fields) { fields("to", to)("fraction", fraction)("offset", offset); }
};

/// The anchors of the four sides.
struct Anchors {
    Anchor left;
    Anchor bottom;
    Anchor right;
    Anchor top;

    void Describe(Fields& fields) { fields("left", left)("bottom", bottom)("right", right)("top", top); }
};

/// When anchors are applied.
enum class AnchorMode {
    Once = 0,        ///< once each time the element is enabled
    EveryFrame = 1,  ///< every frame, so that the element follows its targets and the screen
};

/// What widgets and panels share: an alpha that multiplies down the hierarchy, a rectangle in the
/// element's own space, and four anchors that place that rectangle relative to the parent element
/// or the screen.
///
/// Anchors work per axis: with both sides of an axis anchored the element takes position and size
/// from them; with one side anchored it keeps its size and moves that side; with none it is left
/// alone. Elements are laid out in their late frame hook, parents before children.
class Element {
public:
    Anchors anchors;
    AnchorMode anchorMode = AnchorMode::EveryFrame;

    virtual ~Element();

    /// The component that is this element, and its object.
    virtual Component& elementComponent() = 0;
    const Component& elementComponent() const { return const_cast<Element*>(this)->elementComponent(); }
    Object& elementObject() const { return elementComponent().object(); }

    /// The element's own alpha, 0 to 1.
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
    /// The alpha it is drawn with: its own times that of every enclosing element.
    float effectiveAlpha() const;

    /// The rectangle the element covers in its object's local space: x0, y0, x1, y1.
    virtual glm::vec4 localRect() const = 0;
    /// The four corners of that rectangle in world space: bottom-left, top-left, top-right,
    /// bottom-right.
    void WorldCorners(glm::vec3 (&corners)[4]) const;

    /// The nearest element on an enclosing object, or null.
    Element* parentElement() const;
    /// The root above the element, or null when it is under none.
    Root* root() const;

    bool isAnchored() const {
        return anchors.left.active() || anchors.right.active() || anchors.bottom.active() || anchors.top.active();
    }
    /// Anchors all four sides to `target`'s edges with the given offsets (left, bottom, right,
    /// top, in units; positive values move the side right or up).
    void AnchorTo(AnchorTarget target, glm::vec4 offsets);
    /// Places the element by its anchors now, after its anchor targets. Runs at most once a frame
    /// unless `force`.
    void ApplyAnchors(bool force = false);
    /// Moves the element by `delta` rounded to whole units, shifting the absolute offsets of its
    /// anchored sides along, so that anchoring keeps it where it was moved to.
    void Move(glm::vec2 delta);

    /// Counts changes that can alter any element's final alpha or parent; caches compare it.
    static std::uint64_t version() { return changes; }

protected:
    /// Puts the element's rectangle at `rect` (x0, y0, x1, y1 in its parent's space); only the
    /// axes that are anchored are to change.
    virtual void PlaceRect(glm::vec4 rect, bool horizontal, bool vertical) = 0;
    /// The element's rectangle in its parent object's space.
    glm::vec4 RectInParent() const;

    static void Changed() { ++changes; }
    /// Elements call these from their own hooks.
    void ElementEnabled();
    void ElementDisabled();
    void ElementLateFrame();

private:
    glm::vec4 TargetRect(AnchorTarget target) const;

    static inline std::uint64_t changes = 1;
    mutable std::uint64_t parentVersion = 0;
    mutable const Object* parentObject = nullptr;
    mutable Element* parentCache = nullptr;
    mutable Ref<Component> parentRef;
    std::int64_t anchoredFrame = -1;
    bool anchorsPending = false;
};

/// The element on an object (a widget or a panel), or null.
Element* FindElement(const Object& object);

}  // namespace engine::widgets
