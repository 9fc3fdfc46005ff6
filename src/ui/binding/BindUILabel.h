#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/binding/DataSetter.h"

namespace engine::widgets {
class Label;
}

namespace Tavik {

class TweenLabelCounter;

/// Shows a value in a label. Without a counter the label shows the text, or `format` with the text
/// as {0} (a format beginning with "@" being a localization key). With a counter the text must be
/// a whole number (an empty text counts as 0); the first one shows at once and each later one is
/// counted to, for a time set by the distance (see `CountDuration`), the counter formatting its
/// own text. The label is updated again after every change of language.
class BindUILabel : public DataSetterOf<std::string> {
public:
    engine::Ref<engine::widgets::Label> uiLabel;
    engine::Ref<TweenLabelCounter> tweenLabel;
    std::string format;
    float duration = 1;
    float amountPerDuration = 0;
    float durationMin = 0.3f;
    float durationMax = 2.1f;

    void Describe(engine::Fields& fields) override;

    bool isInited() const { return inited; }
    /// The text shown last, kept for a change of language.
    const std::string& text() const { return shown; }

    /// Shows the kept text again.
    void OnLocalize();

protected:
    void OnValueChanged(std::string value) override;
    void Created() override;
    void Destroyed() override;

private:
    void Show(const std::string& value);

    bool inited = false;
    std::string shown;
};

}  // namespace Tavik
