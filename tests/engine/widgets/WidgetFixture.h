#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetComponents.h"

namespace engine::widgets {

/// An engine on a manual clock with an input and a root of the design's size on layer 5, which
/// carries a panel of depth 0. The screen has no window: 540 x 960 pixels, so one unit is one
/// pixel and the root's centre is at screen point (270, 480).
class WidgetTest : public EngineTest {
protected:
    static constexpr int kLayer = 5;

    WidgetTest() {
        Screen::SetSize(540, 960);
        RegisterWidgetComponents(ComponentTypes::Shared());
        input.Attach(engine);
        uiObject = &scene().CreateObject("UI Root");
        uiObject->setLayer(kLayer);
        root = &uiObject->AddComponent<Root>();
        panel = &uiObject->AddComponent<Panel>();
    }

    Object& Child(const char* name, Object* parent = nullptr, glm::vec2 position = {0, 0}) {
        Object& o = scene().CreateObject(name, parent ? parent : uiObject);
        o.setLayer(kLayer);
        o.setLocalPosition({position, 0});
        return o;
    }

    /// A raycast widget of type T at a position of its parent (the root when null).
    template <class T = Widget>
    T& Make(const char* name, Object* parent, glm::vec2 position, glm::vec2 size,
            const std::type_identity_t<std::function<void(T&)>>& init = {}) {
        Object& o = Child(name, parent, position);
        return o.AddComponent<T>([&](T& w) {
            w.size = size;
            w.raycastTarget = true;
            if (init)
                init(w);
        });
    }

    Panel& MakePanel(const char* name, int depth, Object* parent = nullptr) {
        Object& o = Child(name, parent);
        Panel& p = o.AddComponent<Panel>();
        p.setDepth(depth);
        return p;
    }

    /// The screen point of a point of the root's space.
    static glm::vec2 At(glm::vec2 ui) { return ui + glm::vec2(270, 480); }

    void Pointer(PointerEvent::Phase phase, glm::vec2 ui, int pointer = 0) {
        input.Push(PointerEvent{phase, pointer, At(ui)});
    }
    /// Down, a frame, up, a frame.
    void Tap(glm::vec2 ui, int pointer = 0) {
        Pointer(PointerEvent::Phase::Down, ui, pointer);
        Frames(1);
        Pointer(PointerEvent::Phase::Up, ui, pointer);
        Frames(1);
    }

    Input input;
    Object* uiObject = nullptr;
    Root* root = nullptr;
    Panel* panel = nullptr;
};

}  // namespace engine::widgets
