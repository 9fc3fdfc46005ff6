/*
 * Checks the panel stack: pushing, popping from the top or the middle, popping down to a type or
 * to the root, and lookups. Each test starts in a loaded scene whose root panel, of type "STATIC",
 * is already at the bottom of the stack and counts as a panel. Depths handed to later pushes
 * reveal the state of the depth counter, and a journal of hook calls and two histories show what
 * happened on the way.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "ui/panels/PanelFixture.h"

namespace {

using Strings = std::vector<std::string>;
using Tavik::UINavigationController;

class NavigationStackTest : public PanelTest {
protected:
    void SetUp() override {
        Template("a");
        // Pushing "b" hides the panels beneath it, which lets a test see them come back once it is
        // gone.
        Template("b", "{ hidePreviousPanels: true }");
        Template("c");
        Scene("Title");
        // The templates and the scene must be written before the load, and the frame lets the
        // scene settle before the first push.
        LoadScene("Title");
        Frames(1);
    }
    static int Depth(Tavik::UIPanelController* panel) { return panel->panelDepth(); }
    static Strings TypesOf(const std::vector<Tavik::UIPanelController*>& panels) {
        Strings types;
        for (auto* p : panels)
            types.push_back(p->GetPanelType());
        return types;
    }
};

TEST_F(NavigationStackTest, RemovingAPanelFromTheMiddleLeavesTheTopAndTheCountersAlone) {
    Push("a");
    auto* b = Push("b");
    auto* c = Push("c");
    EXPECT_EQ(nav().PopPanel(*b), b);
    EXPECT_EQ(nav().topPanel(), c);
    EXPECT_EQ(*nav().topPanelType(), "c");
    // The root, "a" and "c".
    EXPECT_EQ(nav().panelCount(), 3);
    EXPECT_EQ(nav().PopPanel(*b), nullptr) << "a panel no longer on the stack";
    // Depths rise by 5 from 155 for the first panel above the root, so "c" has 165. Removing "b"
    // from the middle doesn't free its 160 for reuse, and the new panel gets 170.
    EXPECT_EQ(Depth(Push("a")), 170);
}

TEST_F(NavigationStackTest, PopToPanelStopsAtTheTypeOrEmptiesTheStack) {
    Push("a");
    Push("b");
    Push("c");
    // Drops the hooks of the pushes, leaving only those caused by the pop.
    journal.clear();
    EXPECT_TRUE(nav().PopToPanel("c").empty());
    EXPECT_EQ(Hooks("c"), (Strings{"BeforeShow", "OnShow", "AfterShow", "OnBecameTopPanel"}))
        << "the top is shown again all the same";

    // Removed panels are returned from the top down, and the panel of the wanted type stays.
    EXPECT_EQ(TypesOf(nav().PopToPanel("a")), (Strings{"c", "b"}));
    EXPECT_EQ(*nav().topPanelType(), "a");
    EXPECT_TRUE(nav().rootPanel()->object().activeSelf()) << "b, which hid it, has gone";
    // Popping from the top does wind the counter back: "a" holds 155, so the next depth is 160
    // again.
    EXPECT_EQ(Depth(Push("c")), 160);

    // With no match the search runs off the bottom and takes even the root with it, so a mistyped
    // name costs the whole stack.
    EXPECT_EQ(TypesOf(nav().PopToPanel("missing")), (Strings{"c", "a", "STATIC"}));
    EXPECT_EQ(nav().topPanel(), nullptr);
    EXPECT_EQ(nav().PopPanel(), nullptr);
}

TEST_F(NavigationStackTest, PopToRootRemovesEverythingAboveTheRoot) {
    for (const char* type : {"a", "c", "a", "c"})
        Push(type);
    EXPECT_EQ(nav().PopToRootPanel().size(), 4u);
    EXPECT_EQ(nav().topPanel(), nav().rootPanel());
    EXPECT_FALSE(nav().hasOpenedPanel());
    // The first depth above the root again, as the counter went back with the four panels.
    EXPECT_EQ(Depth(Push("a")), 155);
    EXPECT_TRUE(nav().hasOpenedPanel());
}

TEST_F(NavigationStackTest, LookupsFromTheTopOrTheBottom) {
    auto* lower = Push("a");
    Push("c");
    auto* upper = Push("a");
    EXPECT_EQ(nav().GetPanel("a"), upper);
    // The flag searches from the bottom, which matters only when a type is on the stack more than
    // once.
    EXPECT_EQ(nav().GetPanel("a", true), lower);
    EXPECT_EQ(nav().GetPanel("STATIC"), nav().rootPanel());
    EXPECT_EQ(nav().GetPanel("b"), nullptr);
    EXPECT_TRUE(nav().IsTopPanel(*upper));
    EXPECT_FALSE(nav().IsTopPanel(*lower));
}

TEST_F(NavigationStackTest, AnUnknownTypeIsReportedAndChangesNothing) {
    Template("hollow");
    // Overwrites the registered template with one that loads but has no panel controller, a
    // different failure from a type without a template.
    content.Write("templates/Panels/hollow.yaml", "name: hollow\ncomponents: [ { type: WidgetPanel } ]\n");
    auto* a = Push("a");
    // Read after "a" is pushed, so that an entry left by either failed push would show.
    const int history = UINavigationController::GetNavigationHistoryCount();
    EXPECT_EQ(nav().PushPanel("nowhere"), nullptr);
    EXPECT_EQ(nav().PushPanel("hollow"), nullptr);
    EXPECT_TRUE(Logged("no panel template for 'nowhere'"));
    EXPECT_TRUE(Logged("the template of 'hollow' carries no panel"));
    EXPECT_EQ(nav().topPanel(), a);
    EXPECT_EQ(*nav().topPanelType(), "a");
    EXPECT_EQ(UINavigationController::GetNavigationHistoryCount(), history);
}

TEST_F(NavigationStackTest, AStaticRootSceneWithoutARootPanelFailsToSetUp) {
    content.Write("scenes/Bare.yaml",
                  "objects:\n"
                  "  - name: UI Root\n"
                  "    components: [ { type: WidgetRoot }, { type: UINavigationController } ]\n");
    LoadScene("Bare");
    EXPECT_TRUE(Logged("No root panel found."));
}

TEST_F(NavigationStackTest, HistoriesRecordEveryStackAndBlockerEvent) {
    Push("a");
    nav().PopPanel();
    // A push raises and lowers the blocker before the panel is recorded, while a pop records the
    // removal between the two. The root goes on without a blocker.
    EXPECT_EQ(UINavigationController::GetPanelHistoryLog(),
              "+$Main, +CommonBlocker, -CommonBlocker, +a, +CommonBlocker, -a, -CommonBlocker");
    EXPECT_EQ(UINavigationController::GetNavigationHistory()[0], "PNL:+$Main");
    for (int i = 0; i < 40; ++i)
        nav().ToggleBlockerPanel(i % 2 == 0);
    // The navigation history holds 40 entries, so 40 toggles push out all that came before. Index
    // 0 is the oldest, here the first toggle, which showed the blocker.
    EXPECT_EQ(UINavigationController::GetNavigationHistoryCount(), 40);
    EXPECT_EQ(UINavigationController::GetNavigationHistory()[0], "PNL:+CommonBlocker")
        << "the oldest entries were overwritten";
    // The panel history has its own, smaller limit of 20.
    EXPECT_EQ(UINavigationController::GetPanelHistoryCount(), 20);
}

}  // namespace
