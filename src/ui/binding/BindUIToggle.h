#pragma once

#include "engine/core/Ref.h"
#include "ui/binding/DataSetter.h"

namespace engine::widgets {
class Toggle;
}

namespace Tavik {

/// Shows a flag on a toggle (`reversed` inverts it). The toggle is set as code sets it, so its
/// change list does not run and the value is not stored back.
class BindUIToggle : public DataSetterOf<bool> {
public:
    engine::Ref<engine::widgets::Toggle> uiToggle;
    bool reversed = false;

    void Describe(engine::Fields& fields) override;

protected:
    void OnValueChanged(bool value) override;
};

}  // namespace Tavik
