#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Callback.h"
#include "engine/widgets/EventHandler.h"
#include "foundation/singleton/SingletonMB.h"

namespace Tavik {

/// Turns every input event that hits no widget into an event anyone can listen to, so that a
/// screen can react to a tap, a drag or a pinch anywhere without a full-screen widget of its own.
/// Made on first use ("_FallThroughCatcher", kept for the whole process), it registers its object
/// as the widget toolkit's fall-through receiver. Listeners remove themselves when they go.
///
/// The first movement of every drag only marks the drag as running. A drag moved with two or more
/// touches is a pinch: `onPinch` reports the distance between touches 0 and 1 over their distance
/// when the pinch began; touches that began at one point report 1 and measure from the first distance
/// they reach.
class FallThroughCatcher : public SingletonMB<FallThroughCatcher>, public engine::widgets::EventHandler {
public:
    engine::Relay<bool> onPress;
    engine::Relay<> onPressStart;
    engine::Relay<> onPressEnd;
    engine::Relay<bool> onSelect;
    engine::Relay<> onClick;
    engine::Relay<> onDoubleClick;
    engine::Relay<> onDragStart;
    engine::Relay<> onDragEnd;
    engine::Relay<glm::vec2> onDrag;
    engine::Relay<engine::Object&> onDragOver;
    engine::Relay<engine::Object&> onDragOut;
    engine::Relay<engine::Object&> onDrop;
    engine::Relay<float> onPinch;
    engine::Relay<> onPinchStart;
    engine::Relay<> onPinchEnd;
    engine::Relay<bool> onHover;
    engine::Relay<float> onScroll;
    engine::Relay<engine::KeyCode> onKey;
    engine::Relay<const std::string&> onInput;
    engine::Relay<> onSubmit;
    engine::Relay<bool> onTooltip;

    bool isRunningPinch() const { return runningPinch; }
    bool isRunningDrag() const { return runningDrag; }
    bool isPressing() const { return pressing; }

    void OnPress(bool pressed) override;
    void OnClick() override { onClick.Dispatch(); }
    void OnDoubleClick() override { onDoubleClick.Dispatch(); }
    void OnHover(bool over) override { onHover.Dispatch(over); }
    void OnSelect(bool selected) override { onSelect.Dispatch(selected); }
    void OnDragStart() override { onDragStart.Dispatch(); }
    void OnDrag(glm::vec2 delta) override;
    void OnDragOver(engine::Object& dragged) override { onDragOver.Dispatch(dragged); }
    void OnDragOut(engine::Object& dragged) override { onDragOut.Dispatch(dragged); }
    void OnDragEnd() override;
    void OnDrop(engine::Object& dropped) override { onDrop.Dispatch(dropped); }
    void OnScroll(float delta) override { onScroll.Dispatch(delta); }
    void OnKey(engine::KeyCode key) override { onKey.Dispatch(key); }
    void OnInput(std::string_view text) override;
    void OnSubmit() override { onSubmit.Dispatch(); }
    void OnTooltip(bool show) override { onTooltip.Dispatch(show); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void PinchStep();

    bool runningPinch = false;
    bool runningDrag = false;
    bool pressing = false;
    float initialDistanceOfPinch = 0;
};

}  // namespace Tavik
