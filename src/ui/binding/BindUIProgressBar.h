#pragma once

#include "engine/core/Ref.h"
#include "ui/binding/DataSetter.h"

namespace engine::widgets {
class ProgressBar;
}

namespace Tavik {

class TweenProgressBar;

/// Shows a number from 0 to 1 on a progress bar (1 minus it, when `reversed`), clamped to that
/// range. With a tween, the first value shows at once and each later one is moved to, for a time
/// set by the distance (see `CountDuration`).
class BindUIProgressBar : public DataSetterOf<float> {
public:
    engine::Ref<engine::widgets::ProgressBar> uiProgress;
    engine::Ref<TweenProgressBar> tweenProgress;
    bool reversed = false;
    float duration = 1;
    float amountPerDuration = 0;
    float durationMin = 0.3f;
    float durationMax = 2.1f;

    void Describe(engine::Fields& fields) override;

    bool isInited() const { return inited; }
    /// The bar's value last asked for.
    float currValue() const { return current; }

protected:
    void OnValueChanged(float value) override;

private:
    bool inited = false;
    float current = 0;
};

}  // namespace Tavik
