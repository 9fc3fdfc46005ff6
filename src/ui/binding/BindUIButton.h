#pragma once

#include "engine/core/Ref.h"
#include "ui/binding/DataSetter.h"

namespace engine::widgets {
class Button;
}

namespace Tavik {

/// Lets a flag switch a button: its enabled state (`toggleEnable`), or whether it is shown
/// (`toggleActive`); `reversed` inverts the flag.
class BindUIButton : public DataSetterOf<bool> {
public:
    enum class ControlType { toggleActive = 0, toggleEnable = 1 };

    engine::Ref<engine::widgets::Button> uiButton;
    bool reversed = false;
    ControlType controlType = ControlType::toggleEnable;

    void Describe(engine::Fields& fields) override;

protected:
    void OnValueChanged(bool value) override;
};

}  // namespace Tavik
