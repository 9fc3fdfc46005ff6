#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/widgets/EventHandler.h"

namespace engine::widgets {

/// Exposes the widget events of its object as relays, so that any code can listen to a widget (or,
/// on the fall-through receiver, to everything that hit none) without a component of its own.
class EventListener : public Component, public EventHandler {
public:
    Relay<bool> onPress;
    Relay<> onClick;
    Relay<> onDoubleClick;
    Relay<bool> onHover;
    Relay<bool> onSelect;
    Relay<> onDragStart;
    Relay<glm::vec2> onDrag;
    Relay<Object&> onDragOver;
    Relay<Object&> onDragOut;
    Relay<> onDragEnd;
    Relay<Object&> onDrop;
    Relay<float> onScroll;
    Relay<KeyCode> onKey;
    Relay<const std::string&> onInput;
    Relay<> onSubmit;
    Relay<bool> onTooltip;

    /// The listener on `object`, added when there is none.
    static EventListener& For(Object& object);

    void OnPress(bool pressed) override { onPress.Dispatch(pressed); }
    void OnClick() override { onClick.Dispatch(); }
    void OnDoubleClick() override { onDoubleClick.Dispatch(); }
    void OnHover(bool over) override { onHover.Dispatch(over); }
    void OnSelect(bool selected) override { onSelect.Dispatch(selected); }
    void OnDragStart() override { onDragStart.Dispatch(); }
    void OnDrag(glm::vec2 delta) override { onDrag.Dispatch(delta); }
    void OnDragOver(Object& dragged) override { onDragOver.Dispatch(dragged); }
    void OnDragOut(Object& dragged) override { onDragOut.Dispatch(dragged); }
    void OnDragEnd() override { onDragEnd.Dispatch(); }
    void OnDrop(Object& dropped) override { onDrop.Dispatch(dropped); }
    void OnScroll(float delta) override { onScroll.Dispatch(delta); }
    void OnKey(KeyCode key) override { onKey.Dispatch(key); }
    void OnInput(std::string_view text) override;
    void OnSubmit() override { onSubmit.Dispatch(); }
    void OnTooltip(bool show) override { onTooltip.Dispatch(show); }

private:
    std::string typed;
};

}  // namespace engine::widgets
