/*
 * Formats a big number as text, places it in an optional pattern and writes it to a label. The int
 * overloads and the setter all end in the one Set defined here.
 */
#include "game/screens/widgets/WidgetFormattedNumber.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "foundation/math/NumericExtension.h"

void WidgetFormattedNumber::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("lblAmount", lblAmount)("template", format);
}

void WidgetFormattedNumber::Set(const Tavik::BigInteger& amount) {
    // Stored before the label check, so amount() is current even without a label.
    value = amount;
    const std::string text = Tavik::NumericExtension::FormatNumber(amount);
    auto* label = lblAmount.TryGet();
    if (label == nullptr)
        return;
    if (format.empty()) {
        label->text = text;
        return;
    }
    try {
        label->text = engine::Format(format, text);
    } catch (const engine::FormatError& e) {
        engine::Log::Warning("WidgetFormattedNumber::Set:: {0}", e.what());
        label->text = text;
    }
}
