// The widgets that content wires for navigation: a scene change, a panel opener with its opened
// and closed actions, and a number label.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/screens/widgets/NavigationWidgetComponents.h"
#include "game/screens/widgets/WidgetChangeScene.h"
#include "game/screens/widgets/WidgetFormattedNumber.h"
#include "game/screens/widgets/WidgetOpenPanel.h"
#include "ui/panels/PanelFixture.h"

namespace {

// Loads a title scene with an opener and a scene changer, each on the same object as the button it
// listens to, so a test can click the button or call the widget directly.
class NavigationWidgetsTest : public PanelTest {
protected:
    NavigationWidgetsTest() {
        RegisterNavigationWidgetComponents(engine::ComponentTypes::Shared());
        // Each entry pairs a key with the scene it loads. Widgets use the key, so sceneType is
        // Game while the scene itself is GameScene.
        content.Write("settings/SceneInfos.yaml",
                      "titleSceneType: Title\n"
                      "scenes:\n"
                      "  - { name: Title, sceneName: TitleScene }\n"
                      "  - { name: Game, sceneName: GameScene }\n");
        Template("pause");
        Scene("TitleScene", "",
              "      - name: Open\n"
              "        components:\n"
              "          - { type: Widget, raycastTarget: true }\n"
              "          - { type: Button }\n"
              "          - { type: WidgetOpenPanel, btnOpen: \"@UI Root/Open\", panelType: pause }\n"
              "      - name: Play\n"
              "        components:\n"
              "          - { type: Widget, raycastTarget: true }\n"
              "          - { type: Button }\n"
              "          - { type: WidgetChangeScene, btnChange: \"@UI Root/Play\", sceneType: Game }\n");
        // The destination needs no content, but it must exist for the change to succeed.
        Scene("GameScene");
        LoadScene("TitleScene");
        Frames(2);
    }

    // Dereferenced unchecked: the path must exist and carry a T.
    template <class T>
    T& Find(const char* path) {
        return *scene().Find(path)->GetComponent<T>();
    }
};

TEST_F(NavigationWidgetsTest, APanelClosedWithinAMomentOfItsClickNeverReportsItOpened) {
    auto& opener = Find<WidgetOpenPanel>("UI Root/Open");
    int opened = 0, closed = 0;
    opener.onOpened = engine::Callback<>([&] { ++opened; });
    opener.onClosed = engine::Callback<>([&] { ++closed; });

    Find<engine::widgets::Button>("UI Root/Open").OnClick();  // a click through the button's list
    ASSERT_EQ(nav().topPanelType(), "pause");
    // Two frames are about 0.02 seconds, less than the moment the opener waits before it reports
    // the panel as opened.
    Frames(2);
    dynamic_cast<JournalPanel*>(nav().topPanel())->Close();
    Frames(10);
    EXPECT_EQ(closed, 1);
    // Still 0 after ten more frames, so closing the panel has dropped the pending report and not
    // just delayed it.
    EXPECT_EQ(opened, 0);

    // This time the widget is called directly, and the panel stays open long enough for the
    // report. The counts go on from the first round.
    opener.Click();
    Frames(10);  // 0.1 s passes with the panel open
    EXPECT_EQ(opened, 1);
    dynamic_cast<JournalPanel*>(nav().topPanel())->Close();
    Frames(10);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(opened, 1);
}

TEST_F(NavigationWidgetsTest, AnOpenerOfAPanelThatDoesNotExistReportsNothing) {
    auto& opener = Find<WidgetOpenPanel>("UI Root/Open");
    int calls = 0;
    opener.onOpened = engine::Callback<>([&] { ++calls; });
    opener.onClosed = engine::Callback<>([&] { ++calls; });
    // Changed after the scene has loaded, so the opener must read the type at the click.
    opener.panelType = "no_such_panel";
    opener.Click();
    // Twice the time after which an opened panel is reported, so a late report would be caught.
    Frames(20);
    EXPECT_EQ(calls, 0);
    // The failed opening must not leave the opener disabled.
    EXPECT_TRUE(opener.isEnabled());
    // Disabling the widget is passed on to its button.
    opener.setIsEnabled(false);
    EXPECT_FALSE(Find<engine::widgets::Button>("UI Root/Open").isEnabled());
}

TEST_F(NavigationWidgetsTest, AClickChangesToTheScenesKey) {
    Find<WidgetChangeScene>("UI Root/Play").Click();
    Frames(5);
    ASSERT_TRUE(Tavik::UINavigationController::scene());
    // The current scene goes by its key, Game, and not by the sceneName GameScene.
    EXPECT_EQ(Tavik::UINavigationController::scene()->name, "Game");
}

TEST_F(NavigationWidgetsTest, ANumberIsShownGroupedOrShortInsideItsFormat) {
    auto& o = scene().CreateObject("coins");
    auto& label = o.AddComponent<engine::widgets::Label>();
    // The label is assigned in the callback given to AddComponent, so the number has it before the
    // first Set.
    auto& number = o.AddComponent<WidgetFormattedNumber>([&](WidgetFormattedNumber& n) { n.lblAmount = &label; });
    struct Case {
        const char* format;
        Tavik::BigInteger amount;
        const char* shown;
    };
    // An empty format shows the bare number, 4321 as 4,321, while {0} places it inside other text.
    // The larger amount takes the short form: 1234.567 rounds to 1,235 and gets a suffix.
    const Case cases[] = {
        {"", 4321, "4,321"},
        {"x{0} coins", 4321, "x4,321 coins"},
        {"{0}", Tavik::BigInteger::Parse("1234567"), "1,235M"},
        {"{1} broken", 5, "5"},  // a pattern that does not fit shows the number alone
    };
    for (const Case& c : cases) {
        // The format goes in first, because Set writes the label at once and no frame passes
        // before the check.
        number.format = c.format;
        number.Set(c.amount);
        EXPECT_EQ(label.text, c.shown) << c.format;
        // Formatting and rounding touch only the label; the amount keeps its full value.
        EXPECT_EQ(number.amount(), c.amount);
    }
    // The pattern of the last case is still in place, so this 12 is again the number shown alone.
    number.Init(12);
    EXPECT_EQ(label.text, "12");
}

}  // namespace
