// The framework's localization as it reaches the widget toolkit.
#include <filesystem>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/WidgetComponents.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/WidgetFont.h"
#include "ui/localization/LanguageSelector.h"
#include "ui/localization/Localization2.h"
#include "ui/localization/LocalizationTable.h"
#include "ui/localization/UILocalize2.h"
#include "ui/widgets/WidgetSetup.h"

namespace Tavik {
namespace {

namespace w = engine::widgets;

// Connects the framework's localization to the toolkit before each test and gives it a small
// table. The header row names the languages and each later row holds a key with its texts in that
// order; the values of @icon are sprite names.
class WidgetSetupTest : public w::WidgetTest {
protected:
    WidgetSetupTest() {
        ConnectWidgetToolkit();
        w::Localization::LoadTable("KEY,en,ko\n@title,Gorpy,고르피\n@name,Your name,이름\n@icon,knob,check\n");
    }
};

// One component serves three kinds of target: a label gets the text, a label that belongs to an
// input gets it as the placeholder, and a sprite takes it as the name of its image. Each is
// checked at creation and again after a change of language.
TEST_F(WidgetSetupTest, LocalizedTextsReachLabelsPlaceholdersAndSprites) {
    int changes = 0;
    // Added after the table was loaded in the constructor, so the count covers only the switch to
    // Korean below.
    LocalizationTable::LanguageChanged().Add({[&] { ++changes; }});
    EXPECT_EQ(Localization2::Get("@title"), "Gorpy");

    w::Label& title = Make<w::Label>("title", nullptr, {0, 0}, {200, 40});
    title.object().AddComponent<UILocalize2>([](UILocalize2& l) { l.key = "@title"; });
    EXPECT_EQ(title.text, "Gorpy");

    w::Label& field = Make<w::Label>("field", nullptr, {0, 0}, {200, 40});
    // The input is added before the localizer, which has to find it there to treat the text as a
    // placeholder. While the input is empty its label shows that placeholder.
    auto& input = field.object().AddComponent<w::TextInput>([&](w::TextInput& t) { t.label = &field; });
    field.object().AddComponent<UILocalize2>([](UILocalize2& l) { l.key = "@name"; });
    EXPECT_EQ(input.placeholder, "Your name");
    EXPECT_EQ(field.text, "Your name");

    auto& icon = Make<w::SpriteWidget>("icon", nullptr, {0, 0}, {10, 10}, [](auto& s) { s.setSprite("ui/white"); });
    auto& button = icon.object().AddComponent<w::Button>();
    icon.object().AddComponent<UILocalize2>([](UILocalize2& l) { l.key = "@icon"; });
    EXPECT_EQ(icon.spriteName(), "knob");
    // The button keeps its own name for the resting image, so that name has to change together
    // with the sprite.
    EXPECT_EQ(button.normalSprite, "knob");
    // The sprite was made 10 by 10 and takes on the size of the new image.
    EXPECT_EQ(icon.size, glm::vec2(56, 56));

    w::Localization::setLanguage("ko");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(title.text, "고르피");
    EXPECT_EQ(field.text, "이름");
    // A typed value replaces the placeholder in the label.
    input.setValue("typed");
    EXPECT_EQ(field.text, "typed");
    EXPECT_EQ(icon.spriteName(), "check");

    // An object with neither a label nor a sprite shows nothing.
    EXPECT_FALSE(WidgetHooks::ShowText(Child("bare"), "text"));
}

// The selector sits on a different object from its button and knows it only through btn. A tap
// therefore has to travel from the toolkit's click through the selector to the callback given to
// Init, carrying the selector's language code.
TEST_F(WidgetSetupTest, LanguageButtonsHearTheToolkitsClicks) {
    w::Widget& widget = Make("english", nullptr, {0, 0}, {100, 40});
    widget.object().AddComponent<w::Button>();
    auto& selector = Child("row").AddComponent<LanguageSelector>([&](LanguageSelector& s) {
        s.btn = &widget.object();
        s.language = "en";
    });
    std::string chosen;
    selector.Init({[&](const std::string& code) { chosen = code; }});
    Tap({0, 0});
    EXPECT_EQ(chosen, "en");
}

// Fonts are named by template path. The replacement is set on the loaded template itself, so a
// later load of the same path sees it.
TEST_F(WidgetSetupTest, AReferenceFontForwardsToTheLanguagesFont) {
    // The component types must be registered and the content root set before the first template is
    // loaded, or the fonts in the files could not be found and built.
    w::RegisterWidgetComponents(engine::ComponentTypes::Shared());
    engine::Resources::SetRoot(std::filesystem::path(GORPY_TEST_DATA) / "../ui/widgets/content");
    WidgetHooks::ReplaceFont("Fonts/Body", "Fonts/Latin");
    auto* body = engine::Resources::LoadTemplate("Fonts/Body").GetComponent<w::WidgetFont>();
    auto* latin = engine::Resources::LoadTemplate("Fonts/Latin").GetComponent<w::WidgetFont>();
    EXPECT_EQ(body->replacementFont(), latin);

    // A template without a font changes nothing.
    WidgetHooks::ReplaceFont("Fonts/Body", "Fonts/Plain");
    // A missing template is passed over in the same way, and the one check below covers both
    // calls: the font still forwards to the first replacement.
    WidgetHooks::ReplaceFont("Fonts/Missing", "Fonts/Latin");
    EXPECT_EQ(body->replacementFont(), latin);
}

}  // namespace
}  // namespace Tavik
