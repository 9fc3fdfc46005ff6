/*
 * Connects the localization classes to the widget toolkit by installing callbacks, so that they
 * need not know labels, sprites or buttons themselves. Set-up registers two component types and
 * then makes the connection, which happens once per process. From then on a language change in the
 * toolkit is dispatched to the localization side, whose texts and fonts come back through the
 * hooks here.
 */
#include "ui/widgets/WidgetSetup.h"

#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/WidgetFont.h"
#include "ui/localization/LanguageSelector.h"
#include "ui/localization/LanguageSettings.h"
#include "ui/localization/LocalizationTable.h"
#include "ui/localization/UILocalize2.h"
#include "ui/widgets/ToolkitLocalizationTable.h"
#include "ui/widgets/UIFollowPosition.h"
#include "ui/widgets/UISpan.h"

namespace Tavik {

namespace WidgetHooks {

// A label takes precedence: on an object with both a label and a sprite, only the label side
// changes.
bool ShowText(engine::Object& object, const std::string& text) {
    namespace w = engine::widgets;
    if (auto* label = object.GetComponent<w::Label>()) {
        auto* input = object.GetComponentInParent<w::TextInput>();
        // An input may be an ancestor of several labels, so the placeholder is set only when this
        // label is the very one the input shows its text through.
        if (input && input->label.TryGet() == label) {
            input->placeholder = text;
            input->setValue(input->value());  // shows the placeholder again when it is showing
        } else {
            label->text = text;
        }
        return true;
    }
    if (auto* sprite = object.GetComponent<w::SpriteWidget>()) {
        // The text is tried as a sprite name first. Only if that fails and it contains a slash
        // does it go to setSprite: "ui/flag" gets the second attempt, "flag" does not.
        if (!sprite->setSpriteName(text) && text.find('/') != std::string::npos)
            sprite->setSprite(text);
        // The button's normal state must name the new sprite too, or returning to that state would
        // bring back the former picture.
        if (auto* button = object.GetComponentInParent<w::Button>(); button && button->target() == &object)
            button->normalSprite = text;
        sprite->MakePixelPerfect();
        return true;
    }
    return false;
}

void ReplaceFont(std::string_view referenceFont, std::string_view fontTemplate) {
    namespace w = engine::widgets;
    engine::Object* reference = engine::Resources::TryLoadTemplate(referenceFont);
    engine::Object* replacement = engine::Resources::TryLoadTemplate(fontTemplate);
    w::WidgetFont* from = reference ? reference->GetComponent<w::WidgetFont>() : nullptr;
    w::WidgetFont* to = replacement ? replacement->GetComponent<w::WidgetFont>() : nullptr;
    if (!from || !to) {
        // One name is logged: the reference font if it failed, even when both did, otherwise the
        // template.
        engine::Log::Error("[TAVIK::WidgetHooks] ReplaceFont:: no font template '{}'",
                           from ? fontTemplate : referenceFont);
        return;
    }
    from->setReplacement(to);
}

}  // namespace WidgetHooks

void SetUpWidgets(engine::ComponentTypes& types) {
    types.Add<UISpan>("UISpan");
    types.Add<UIFollowPosition>("UIFollowPosition");
    ConnectWidgetToolkit();
}

void ConnectWidgetToolkit() {
    // Without this guard a second call would add another language callback, and each change would
    // be dispatched twice.
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    LocalizationTable::SetCurrent(std::make_shared<ToolkitLocalizationTable>());
    engine::widgets::Localization::localize().Add(
        engine::Callback<>([] { LocalizationTable::LanguageChanged().Dispatch(); }));
    UILocalize2::SetWidgetDisplay(&WidgetHooks::ShowText);
    LanguageSettings::SetFontReplacer(&WidgetHooks::ReplaceFont);
    LanguageSelector::SetClickBinder([](engine::Object& button, engine::Callback<> onClick) {
        auto* control = button.GetComponent<engine::widgets::Button>();
        // Without a button component the click callback is dropped after the warning.
        if (!control) {
            engine::Log::Warning("[TAVIK::WidgetHooks] ClickBinder:: '{}' has no button", button.Path());
            return;
        }
        control->onClick.Add(std::move(onClick));
    });
}

}  // namespace Tavik
