#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Button.h"

namespace Tavik {

/// A button that shows one object while it can be used and another while it is disabled. The
/// objects are swapped only when the state really changes, so setting the state it already has
/// leaves them as they are.
///
/// Switched off mid-press or mid-hover, it goes back to its normal look at once, its colour fade
/// included, so that it does not come back half-faded.
class UIButton2 : public engine::widgets::Button {
public:
    engine::Ref<engine::Object> normalWidget;
    engine::Ref<engine::Object> disabledWidget;

    void Describe(engine::Fields& fields) override;
    void SetState(State state, bool immediate) override;

protected:
    void Disabled() override;
};

}  // namespace Tavik
