/*
 * Resolves a key through Localization2 and hands the text to a display function shared by all
 * these components. Created subscribes to language changes and draws once; Destroyed unsubscribes
 * with the same object and method.
 */
#include "ui/localization/UILocalize2.h"

#include <utility>

#include "engine/core/Callback.h"
#include "ui/localization/Localization2.h"
#include "ui/localization/LocalizationTable.h"

namespace Tavik {

namespace {

UILocalize2::WidgetDisplay& DisplaySlot() {
    static UILocalize2::WidgetDisplay display;
    return display;
}

}  // namespace

void UILocalize2::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("key", key)("keyValue", keyValue)("curValue", curValue);
}

void UILocalize2::setText(std::string_view argument) {
    if (key.empty())
        return;
    std::string shown = Localization2::Get(key + "|" + std::string(argument));
    // Kept only after Get has returned, so a format error leaves the previous argument in place.
    keyValue = std::string(argument);
    setValue(shown);
}

void UILocalize2::setValue(std::string_view shown) {
    if (shown.empty())
        return;
    const WidgetDisplay& display = DisplaySlot();
    const std::string text(shown);
    // The text is recorded only once a widget has taken it; otherwise OnLocalize would find it
    // unchanged and not try again.
    if (!display || !display(object(), text))
        return;
    curValue = text;
}

void UILocalize2::OnLocalize() {
    if (key.empty())
        return;
    if (key.front() != '@')
        key.insert(key.begin(), '@');
    const std::string shown = Localization2::Get(keyValue.empty() ? key : key + "|" + keyValue);
    if (!IsSet(shown))
        setValue(shown);
}

void UILocalize2::SetWidgetDisplay(WidgetDisplay display) {
    DisplaySlot() = std::move(display);
}

void UILocalize2::Created() {
    LocalizationTable::LanguageChanged().Add({this, &UILocalize2::OnLocalize});
    OnLocalize();
}

void UILocalize2::Destroyed() {
    LocalizationTable::LanguageChanged().Remove({this, &UILocalize2::OnLocalize});
}

}  // namespace Tavik
