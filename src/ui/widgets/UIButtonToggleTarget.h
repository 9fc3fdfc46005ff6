#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tavik {

/// Each click of the button on its object flips `target` on or off. Without a button or a target
/// when it starts, it does nothing.
class UIButtonToggleTarget : public engine::Component {
public:
    engine::Ref<engine::Object> target;

    void Describe(engine::Fields& fields) override;

protected:
    void Started() override;

private:
    void OnClick();
};

}  // namespace Tavik
