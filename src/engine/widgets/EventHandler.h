#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/window/WindowEvent.h"

namespace engine {
class Object;
}

namespace engine::widgets {

/// The pointer and keyboard events of widgets. A component that derives from this, on the object
/// of the widget that was hit (or, when that object has none, on its nearest ancestor that has
/// one), receives them while it is active and enabled. Each hook does nothing unless overridden.
///
/// Pointer events go to the object that the press went down on: drag, release and click follow
/// it even when the pointer leaves. Keyboard events go to the selected object, the last one
/// pressed. While an event is delivered, `WidgetEvents::Shared().currentTouch()` tells which touch
/// caused it. Drag movements are in screen pixels.
class EventHandler {
public:
    virtual ~EventHandler() = default;

    virtual void OnPress(bool pressed) { (void)pressed; }
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    /// The mouse came over the object (true) or left it (false); touches do not hover.
    virtual void OnHover(bool over) { (void)over; }
    virtual void OnSelect(bool selected) { (void)selected; }
    virtual void OnDragStart() {}
    virtual void OnDrag(glm::vec2 delta) { (void)delta; }
    /// Something dragged came over this object, or left it; a drag that leaves the object it
    /// began on, or comes back to it, tells that object too.
    virtual void OnDragOver(Object& dragged) { (void)dragged; }
    virtual void OnDragOut(Object& dragged) { (void)dragged; }
    virtual void OnDragEnd() {}
    /// A drag that began on `dropped` was released over this object.
    virtual void OnDrop(Object& dropped) { (void)dropped; }
    virtual void OnScroll(float delta) { (void)delta; }
    virtual void OnKey(KeyCode key) { (void)key; }
    virtual void OnInput(std::string_view text) { (void)text; }
    virtual void OnSubmit() {}
    virtual void OnTooltip(bool show) { (void)show; }
};

}  // namespace engine::widgets
