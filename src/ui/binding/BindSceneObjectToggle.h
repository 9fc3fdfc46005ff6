#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/binding/DataSetter.h"

namespace Tavik {

/// Shows a scene object while a flag is set (while it is clear, when `reversed`).
class BindSceneObjectToggle : public DataSetterOf<bool> {
public:
    engine::Ref<engine::Object> go;
    bool reversed = false;

    void Describe(engine::Fields& fields) override;

protected:
    void OnValueChanged(bool value) override;
};

}  // namespace Tavik
