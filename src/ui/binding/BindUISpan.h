#pragma once

#include "engine/core/Ref.h"
#include "ui/binding/DataSetter.h"

namespace Tavik {

class UISpan;

/// Lets a flag switch the banner part of an edge span on and off (`reversed` inverts it).
class BindUISpan : public DataSetterOf<bool> {
public:
    engine::Ref<UISpan> uiSpan;
    bool reversed = false;

    void Describe(engine::Fields& fields) override;

protected:
    void OnValueChanged(bool value) override;
};

}  // namespace Tavik
