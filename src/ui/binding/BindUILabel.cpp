/*
 * Writes a bound text into a label, or counts a TweenLabelCounter to it. New values and language
 * changes both end in Show, which prefers the counter when one is set and then leaves uiLabel
 * alone. The text last shown is kept so that OnLocalize can format it again without a new value.
 */
#include "ui/binding/BindUILabel.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Parse.h"
#include "ui/binding/CountDuration.h"
#include "ui/localization/Localization2.h"
#include "ui/localization/LocalizationTable.h"
#include "ui/tween/TweenLabelCounter.h"

namespace Tavik {

void BindUILabel::Describe(engine::Fields& fields) {
    DataSetter::Describe(fields);
    fields("uiLabel", uiLabel)("tweenLabel", tweenLabel)("format", format)("duration", duration);
    fields("amountPerDuration", amountPerDuration)("durationMin", durationMin)("durationMax", durationMax);
}

void BindUILabel::Created() {
    LocalizationTable::LanguageChanged().Add({this, &BindUILabel::OnLocalize});
    DataSetter::Created();
}

void BindUILabel::Destroyed() {
    LocalizationTable::LanguageChanged().Remove({this, &BindUILabel::OnLocalize});
    DataSetter::Destroyed();
}

void BindUILabel::OnValueChanged(std::string value) {
    // Show comes first because the move below gives the text away.
    Show(value);
    shown = std::move(value);
}

void BindUILabel::OnLocalize() {
    if (isDataInitialized())
        Show(shown);
}

void BindUILabel::Show(const std::string& value) {
    TweenLabelCounter* counter = tweenLabel.TryGet();
    if (!counter) {
        engine::widgets::Label* label = uiLabel.TryGet();
        if (!label)
            return;
        // The empty check guards front(); an "@" format is looked up on every call, so it follows
        // the language.
        if (format.empty())
            label->text = value;
        else
            label->text = engine::Format(format.front() == '@' ? Localization2::Get(format) : format, value);
        return;
    }
    // A counting label takes whole numbers only; anything else is the fault of whoever set it.
    const int target = value.empty() ? 0 : Parse::Int(value);
    if (!inited) {
        // Equal ends sampled at 1 put the counter on the first number without counting up.
        counter->from = target;
        counter->to = target;
        counter->Sample(1, true);
        inited = true;
        return;
    }
    const float distance = static_cast<float>(std::abs(static_cast<double>(target) - counter->currentCount));
    // With amountPerDuration 100 and the other defaults, a distance of 50 takes 0.5 s, 10 is
    // raised to 0.3 s and 1000 is cut to 2.1 s.
    const float d = CountDuration(distance, duration, amountPerDuration, durationMin, durationMax);
    TweenLabelCounter::Begin(counter->object(), d, counter->currentCount, target);
}

}  // namespace Tavik
