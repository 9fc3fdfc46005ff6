// Widgets as content writes them: a template of a panel with a sprite, a label on a reference font
// and a button, and the localization table read from the content folder.
#include <filesystem>

#include "WidgetFixture.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/GraphicsComponents.h"
#include "engine/widgets/AddChild.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetEvents.h"

namespace engine::widgets {
namespace {

class WidgetContentTest : public WidgetTest {
protected:
    // This runs anew before each test. The component types must be registered before a template
    // that uses them is loaded, and the root decides where "UI/Card" and the localization table
    // are looked up.
    WidgetContentTest() {
        gfx::RegisterGraphicsComponents(ComponentTypes::Shared());
        Resources::SetRoot(std::filesystem::path(GORPY_TEST_DATA) / "../engine/widgets/content");
    }
};

TEST_F(WidgetContentTest, ATemplateOfWidgetsComesToLifeUnderTheRoot) {
    Object& card = AddChild(*uiObject, Resources::LoadTemplate("UI/Card"));
    Frames(1);
    auto* p = card.GetComponent<Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->depth(), 3);
    EXPECT_TRUE(p->hasClipping());

    auto* back = card.Find("Back")->GetComponent<SpriteWidget>();
    EXPECT_EQ(back->spriteName(), "panel");
    EXPECT_EQ(back->spriteType, SpriteType::Sliced);
    // With 10 taken off at each side, 280 means a clip region 300 wide. The width comes from the
    // anchors, not from a size of the sprite.
    EXPECT_FLOAT_EQ(back->width(), 280);  // anchored to the panel's clip region, 10 in
    EXPECT_EQ(back->panel(), p);

    auto* title = card.Find("Title")->GetComponent<Label>();
    EXPECT_EQ(title->face()->path().filename(), "DejaVuSans-Bold.ttf");  // through the reference
    EXPECT_EQ(title->effect, LabelEffect::Outline);

    auto* ok = card.Find("Ok")->GetComponent<Button>();
    int clicks = 0;
    ok->onClick.Add([&] { ++clicks; });
    // The hit is checked before the tap, so a failure tells whether the button was not found under
    // the point or was found but did not click.
    EXPECT_EQ(WidgetEvents::Shared().HitTest(At({0, -50})), &ok->object());
    Tap({0, -50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetContentTest, ContentNamingAMissingSpriteIsAnError) {
    try {
        // The error has to come from loading alone, as no object is created from the template
        // here. Its message must name both the sprite and the template, so that the faulty content
        // can be found.
        Resources::LoadTemplate("UI/Broken");
        FAIL() << "a missing sprite must be an error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-sprite"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos) << e.what();
    }
}

TEST_F(WidgetContentTest, TheTableIsReadFromTheContentFolderByDefault) {
    // An empty loader brings back the default one, which reads below the root set by the fixture.
    // Rows loaded earlier would still answer without the call that follows.
    Localization::SetLoader({});
    Localization::MarkNotLoaded();
    EXPECT_EQ(Localization::Get("@ok"), "OK");
    Localization::setLanguage("de");
    // The comma belongs to the text, so this also shows that quoting works for a table read from
    // disk: split at the comma, the cell would be just "Gut".
    EXPECT_EQ(Localization::Get("@ok"), "Gut, ja");
}

}  // namespace
}  // namespace engine::widgets
