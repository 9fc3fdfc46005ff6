#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/widgets/EventHandler.h"

namespace engine::widgets {

class Panel;

/// Lets the player drag the content of a clipping panel: on the panel's object, it moves that
/// object while shifting the panel's clip offset the other way, so that the clip region stays
/// where it is and the content (the objects below) slides through it. A drag that hits a widget
/// of the content reaches it when that widget has no handlers of its own, or through a
/// `DragScrollView` beside them.
///
/// Released, the content carries on with the drag's speed (`momentumAmount` of it), slowing by
/// `dampenStrength`, then is brought back within the clip region when `restrictWithinPanel` asks:
/// with `DragEffect::MomentumAndSpring` by a `SpringPanel`, which also gives a drag past the edge
/// only half its way; otherwise at once. Drags, momentum and springs run on real time.
///
/// Positions and moves are in the panel object's parent's space; bounds in the panel's own.
class ScrollView : public Component, public EventHandler {
public:
    /// Any value but `Vertical` and `Unrestricted` scrolls sideways.
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2 };
    enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };
    /// Which point of the clip region the content's start lines up with.
    enum class ContentPivot {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Left = 3,
        Center = 4,
        Right = 5,
        BottomLeft = 6,
        Bottom = 7,
        BottomRight = 8,
    };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    /// Keeps the content within the clip region when it comes to rest.
    bool restrictWithinPanel = true;
    /// Ignores drags while the content fits inside the clip region.
    bool disableDragIfFits = false;
    /// The share of the drag's speed that carries on after release; 0 for none.
    float momentumAmount = 1;
    /// How fast the carried speed dies away: it shrinks by e^dampenStrength each second.
    float dampenStrength = 6;
    ContentPivot contentPivot = ContentPivot::TopLeft;

    /// A drag began (the first movement after a press), ended, moved the content by its carried
    /// speed (once a frame), and everything came to rest after a drag.
    CallbackList<> onDragStarted;
    CallbackList<> onDragFinished;
    CallbackList<> onMomentumMove;
    CallbackList<> onStoppedMoving;
    /// After every move of the content, by whatever cause: drag, momentum, spring or code.
    CallbackList<> onMoved;

    void Describe(Fields& fields) override;

    /// The clipping panel on the same object, or null.
    Panel* panel() const;
    bool canMoveHorizontally() const { return movement != Movement::Vertical; }
    bool canMoveVertically() const { return movement == Movement::Vertical || movement == Movement::Unrestricted; }

    /// The box of every active widget the panel draws, in the panel's space: x0, y0, x1, y1; all
    /// zero when there is none.
    glm::vec4 bounds() const;
    /// Whether the content is larger than the clip region along an axis it moves on.
    bool shouldMove() const;

    /// Moves the content by `delta` (the panel object's parent's space).
    void MoveRelative(const glm::vec3& delta);
    /// Brings the content within the clip region along the axes it moves on: at once with
    /// `instant`, else by a spring. False when it was within already.
    bool RestrictWithinBounds(bool instant);
    /// Stops the spring that moves the content, where it is.
    void DisableSpring();

    /// Sets the carried speed, in the parent's units a second.
    void setCurrentMomentum(const glm::vec3& speed) { momentum = speed; }

    /// A touch went down on the content (true) or was released (false).
    void Press(bool down);
    /// The touch moved by `screenDelta` pixels.
    void Drag(glm::vec2 screenDelta);

    void OnPress(bool down) override { Press(down); }
    void OnDrag(glm::vec2 delta) override { Drag(delta); }

protected:
    void LateFrame() override;
    void Disabled() override;

private:
    glm::vec3 ToLocal(glm::vec2 screenDelta) const;
    glm::vec2 Overshoot() const;
    void Settle();

    bool pressed = false;
    bool dragging = false;
    bool coasting = false;  // released after a drag, not yet at rest
    bool settling = false;  // the carried speed has run out; a spring may still be bringing it back
    glm::vec3 momentum{0};
    glm::vec3 dragged{0};  // this frame's drag, for the speed
    glm::vec3 dragSpeed{0};
};

/// Passes the presses and drags of its object's widget on to a scroll view (the nearest above
/// when none is set), for rows that have handlers of their own, such as a button.
class DragScrollView : public Component, public EventHandler {
public:
    Ref<ScrollView> scrollView;

    void Describe(Fields& fields) override;

    void OnPress(bool down) override;
    void OnDrag(glm::vec2 delta) override;

private:
    ScrollView* Target() const;
};

}  // namespace engine::widgets
