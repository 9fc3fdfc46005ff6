#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace Tavik {

/// A button that shows one object per state: of the objects set, only the one of the current
/// state is active. A state without an object of its own shows `normalWidget`.
class UIButtonWidget : public engine::widgets::Button {
public:
    engine::Ref<engine::Object> normalWidget;
    engine::Ref<engine::Object> hoverWidget;
    engine::Ref<engine::Object> pressedWidget;
    engine::Ref<engine::Object> disabledWidget;

    void Describe(engine::Fields& fields) override;
    void SetState(State state, bool immediate) override;
};

}  // namespace Tavik
