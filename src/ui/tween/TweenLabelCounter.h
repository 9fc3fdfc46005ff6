#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/widgets/WidgetTween.h"

namespace engine::widgets {
class Label;
}

namespace Tavik {

/// Counts a number in a label from `from` to `to`, rounding up on the way, and ends exactly on
/// `to` however large the numbers.
///
/// The label shows the count as it stands when `format` is empty; with a format beginning with
/// "@", the localized text of that key with the count's digits as its argument {0}; with any other
/// format, that pattern with the count itself as {0}, so number formats apply ("{0:N0}").
class TweenLabelCounter : public engine::widgets::WidgetTween {
public:
    int from = 0;
    int to = 0;
    /// The number shown now.
    int currentCount = 0;
    engine::Ref<engine::widgets::Label> uiLabel;
    std::string format;
    /// Runs whenever the number shown changes (the sound and vibration triggers listen).
    engine::CallbackList<> onChange;

    void Describe(engine::Fields& fields) override;

    /// The tween's progress factor.
    float value() const { return factor(); }
    void setValue(float value) { setFactor(value); }

    /// Starts (or restarts) the counter on `object`, counting from `from` to `to`. A duration of 0
    /// or less shows `to` at once.
    static TweenLabelCounter& Begin(engine::Object& object, float duration, int from, int to);
    /// The same, from the number shown now.
    static TweenLabelCounter& Begin(engine::Object& object, float duration, int to);

    /// Moves the count on as if `amount` seconds had passed; nothing once the factor reached 1.
    void IncrCount(float amount);

protected:
    void Created() override;
    void Apply(float factor, bool isFinished) override;
};

}  // namespace Tavik
