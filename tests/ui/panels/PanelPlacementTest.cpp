/*
 * Checks where pushed panels stand, what they hide below them and how a backdrop is attached.
 * Tests write templates with the config they need, load a scene whose static root is the lowest
 * panel, and read depth, z and active state after pushes and pops. Most placement results are
 * there as soon as the push returns, so few frames are run. The backdrop tests build on the same
 * fixture and add a backdrop table and a component that records the widget it is told to follow.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Widget.h"
#include "ui/panels/IWidgetFollower.h"
#include "ui/panels/PanelFixture.h"

namespace {

using Strings = std::vector<std::string>;

int Depth(Tavik::UIPanelController* panel) {
    return panel->uiPanel->depth();
}
// Drops any fraction so that z can be compared with whole numbers.
int Z(Tavik::UIPanelController* panel) {
    return static_cast<int>(panel->uiPanel->object().localPosition().z);
}

class PanelPlacementTest : public PanelTest {
protected:
    void SetUp() override {
        Template("plain");
        Template("hider", "{ hidePreviousPanels: true }");
    }
    // The order of arguments is the reverse of Scene's: root fields come first here and children
    // second.
    void Load(const std::string& rootFields = "", const std::string& children = "") {
        Scene("Title", "", children, rootFields);
        LoadScene("Title");
        // Lets the static root open before a test pushes on top of it.
        Frames(1);
    }
    bool Active(Tavik::UIPanelController* panel) { return panel->object().activeSelf(); }
};

TEST_F(PanelPlacementTest, EachPushStandsFiveDepthsAndSixHundredUnitsInFrontOfTheLast) {
    Load();
    Tavik::UIPanelController* root = nav().rootPanel();
    EXPECT_EQ(Depth(root), 55);
    EXPECT_EQ(Z(root), -600);
    EXPECT_EQ(root->GetPanelType(), "STATIC");
    EXPECT_FALSE(nav().topPanelType()) << "the static root leaves the type unset";

    auto* first = Push("plain");
    // Pushed panels start at depth 155, whatever the static root's 55, and then step by 5. In z
    // the step is 600 from the root on: -600, -1200, -1800.
    EXPECT_EQ(Depth(first), 155);
    EXPECT_EQ(Z(first), -1200);
    auto* second = Push("plain");
    EXPECT_EQ(Depth(second), 160);
    EXPECT_EQ(Z(second), -1800);
    nav().PopPanel();
    auto* again = Push("plain");
    // The place of the popped panel is free again, so this one gets 160 and -1800 and not the next
    // step, 165 and -2400.
    EXPECT_EQ(Depth(again), 160);
    EXPECT_EQ(Z(again), -1800);
}

TEST_F(PanelPlacementTest, ADynamicRootIsPushedFromTheTable) {
    Scene("Title", ", isDynamicRoot: true, rootPanelType: plain");
    LoadScene("Title");
    Tavik::UIPanelController* root = nav().rootPanel();
    EXPECT_EQ(root->GetPanelType(), "plain");
    // A pushed root takes the first pushed depth, 155, but the root's z of -600, so the next panel
    // stands at 160 and -1200.
    EXPECT_EQ(Depth(root), 155);
    EXPECT_EQ(Z(root), -600);
    EXPECT_TRUE(nav().hasOpenedPanel());
    auto* next = Push("plain");
    EXPECT_EQ(Depth(next), 160);
    EXPECT_EQ(Z(next), -1200);
}

TEST_F(PanelPlacementTest, NestedPanelsKeepTheirOffsetWhenAsked) {
    const std::string inner =
        "  - name: Inner\n"
        "    components: [ { type: WidgetPanel, depth: 3 } ]\n";
    Template("nested", "{ fixChildPanelDepth: true }", 0, inner);
    Template("loose", "{}", 0, inner);
    Load();
    Push("plain");
    auto* nested = Push("nested");
    // The nested panel is the second push and stands at 160; its child keeps the offset of 3 and
    // lands at 163.
    EXPECT_EQ(nested->object().Find("Inner")->GetComponent<engine::widgets::Panel>()->depth(), 163);
    auto* loose = Push("loose");
    EXPECT_EQ(Depth(loose), 165);
    // Without the option the child keeps the plain 3 of its template while its parent moves to
    // 165.
    EXPECT_EQ(loose->object().Find("Inner")->GetComponent<engine::widgets::Panel>()->depth(), 3);
}

TEST_F(PanelPlacementTest, HidingPanelsDeactivateThoseBelowUntilTheTopAsksNoMore) {
    Load();
    auto* root = nav().rootPanel();
    // Hiding takes effect within the push; no frame is needed before the checks.
    auto* lower = Push("hider");
    EXPECT_FALSE(Active(root));
    auto* upper = Push("hider");
    EXPECT_FALSE(Active(lower));
    nav().PopPanel();
    EXPECT_TRUE(Active(lower));
    EXPECT_FALSE(Active(root)) << "the new top still hides what lies below it";
    nav().PopPanel();
    EXPECT_TRUE(Active(root));
    (void)upper;

    Push("hider");
    Push("plain");
    EXPECT_FALSE(Active(root)) << "the hider between still hides it";
    nav().PopToRootPanel();
    Push("plain");
    EXPECT_TRUE(Active(root)) << "a plain panel leaves the panels below it shown";
}

TEST_F(PanelPlacementTest, AnAlwaysShownPanelStaysActiveWithoutOnHide) {
    Load(", config: { alwaysShow: true }");
    journal.clear();
    Push("hider");
    EXPECT_TRUE(Active(nav().rootPanel()));
    // OnHide is missing because the panel was not deactivated; the two outer hooks still run for a
    // covered panel.
    EXPECT_EQ(Hooks("root"), (Strings{"BeforeHide", "AfterHide"}));
}

TEST_F(PanelPlacementTest, CoveringHidesTheAutoHideTargetsOnceAndShowingRestoresThose) {
    // Hint starts inactive, so the first cover has only Hud to hide and to remember.
    const std::string targets =
        "      - name: Hud\n"
        "      - name: Hint\n"
        "        active: false\n";
    Load(", autoHideTargets: [ \"@UI Root/Hud\", \"@UI Root/Hint\" ]", targets);
    engine::Object* hud = scene().Find("UI Root/Hud");
    engine::Object* hint = scene().Find("UI Root/Hint");
    Push("plain");
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_TRUE(Active(nav().rootPanel())) << "the panel itself stays under a plain panel";
    hint->setActive(true);  // switched on while covered: the second cover must not collect it
    Push("plain");
    // Hud comes back because the first cover hid it. Hint is active because the test switched it
    // on and the second cover left it alone.
    nav().PopToRootPanel();
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(hint->activeSelf());
    // Now Hint is off before the cover, so uncovering must not switch it on.
    hint->setActive(false);
    Push("plain");
    nav().PopPanel();
    EXPECT_FALSE(hint->activeSelf()) << "only what the cover hid comes back";
}

TEST_F(PanelPlacementTest, DeactivateOnStartHidesTheChildrenUntilTheOpeningAndRestoresTheirAlphas) {
    // The leading comma adds alpha to the WidgetPanel's map, giving a value other than 1, so the
    // last check shows that the panel's own alpha is restored and not a default.
    Template("faded", "{ deactivateOnStart: true }", 0, "", ", alpha: 0.8");
    Load();
    auto* faded = Push("faded");
    engine::Object* body = faded->object().Find("Body");
    EXPECT_FALSE(body->activeSelf());
    EXPECT_EQ(faded->uiPanel->alpha(), 0);
    Frames(1);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FLOAT_EQ(faded->uiPanel->alpha(), 0.8f);
}

/// Stands for the renderers that keep their order with a backdrop.
class Follower : public engine::Component, public Tavik::IWidgetFollower {
public:
    // Null until a panel hands over its backdrop's widget.
    engine::widgets::Widget* followed = nullptr;
    void SetTarget(engine::widgets::Widget* target) override { followed = target; }
};

class BackdropTest : public PanelPlacementTest {
protected:
    void SetUp() override {
        PanelPlacementTest::SetUp();
        // Must precede the push of "dimmed", whose template names this type.
        engine::ComponentTypes::Shared().Add<Follower>("Follower");
        content.Write("templates/Backdrops/Dim.yaml",
                      "name: Dim\n"
                      "components:\n"
                      "  - { type: Widget, raycastTarget: true, depth: 7 }\n"
                      "  - { type: Button }\n");
        content.Write("templates/Backdrops/Other.yaml", "name: Other\ncomponents: [ { type: Widget } ]\n");
        // The table holds two faulty rows on purpose: a key that names no backdrop type and a
        // second Gray. Both are logged and passed over, so Gray keeps its first template, Dim.
        content.Write("settings/PanelBackdropTemplates.yaml",
                      "items:\n"
                      "  - { key: Grey, value: Backdrops/Other }\n"
                      "  - { key: Gray, value: Backdrops/Dim }\n"
                      "  - { key: Gray, value: Backdrops/Other }\n");
        // The text after the config map becomes a field of the JournalPanel itself. Of the two
        // targets Fx has a Follower, while Body has none and is reported by its index, counted
        // from zero.
        Template("dimmed", "{ backdropType: 2 }, renderQueueModifiers: [ \"@Fx\", \"@Body\" ]", 0,
                 "  - name: Fx\n"
                 "    components: [ { type: Follower } ]\n");
        Load();
    }
};

TEST_F(BackdropTest, ABackdropSpansThePanelBehindItsWidgets) {
    auto* panel = Push("dimmed");
    engine::Object* backdrop = panel->object().FindChild("Dim");
    ASSERT_NE(backdrop, nullptr);
    auto* widget = backdrop->GetComponent<engine::widgets::Widget>();
    // Depth and z are expected from the controller's constants, not from the 7 in the template.
    EXPECT_EQ(widget->depth(), Tavik::UIPanelController::BACKDROP_DEPTH_2D);
    EXPECT_EQ(backdrop->localPosition().z, Tavik::UIPanelController::BACKDROP_DEPTH_3D);
    // The backdrop is 20 units larger than the screen in each direction: 560 by 980.
    EXPECT_FLOAT_EQ(widget->width(), 540 + 20);
    EXPECT_FLOAT_EQ(widget->height(), 960 + 20);
    EXPECT_EQ(panel->object().FindChild("Fx")->GetComponent<Follower>()->followed, widget);
    EXPECT_TRUE(Logged("renderQueueModifiers[1] is NULL")) << "Body keeps no renderers in order";
    EXPECT_TRUE(Logged("'Grey' names no backdrop type"));
    EXPECT_TRUE(Logged("'Gray' is listed twice"));

    auto* plain = Push("plain");
    EXPECT_EQ(plain->object().FindChild("Dim"), nullptr);
    nav().PopPanel();
    // The same template had no backdrop in the push above, so the one found here comes from the
    // argument.
    auto* chosen = dynamic_cast<JournalPanel*>(nav().PushPanel("plain", Tavik::PanelBackdropType::Gray));
    EXPECT_NE(chosen->object().FindChild("Dim"), nullptr) << "a push may name the backdrop";
}

TEST_F(BackdropTest, TouchesOnTheBackdropReachTheOneBoundCallback) {
    auto* panel = Push("dimmed");
    auto* button = panel->object().FindChild("Dim")->GetComponent<engine::widgets::Button>();
    int earlier = 0, taps = 0;
    button->onClick.Add([&] { ++earlier; });
    panel->CatchFallThroughTouchEvent([&] { ++taps; });
    button->onClick.Invoke();
    // Binding replaces the listeners already on the button, so the earlier one stays silent.
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(taps, 1);
    // An empty callback unbinds, and the next click leaves taps at 1.
    panel->CatchFallThroughTouchEvent({});
    button->onClick.Invoke();
    EXPECT_EQ(taps, 1);

    // With false the callback is bound to the press and not to the click.
    panel->CatchFallThroughTouchEvent([&] { ++taps; }, false);
    // Taken from the button's own object, as that is where the panel binds its press callback.
    auto& listener = engine::widgets::EventListener::For(button->object());
    listener.onPress.Dispatch(true);
    listener.onPress.Dispatch(false);
    EXPECT_EQ(taps, 2) << "a press down counts, its release does not";
    panel->CatchFallThroughTouchEvent({}, false);
    listener.onPress.Dispatch(true);
    EXPECT_EQ(taps, 2);

    Push("plain")->CatchFallThroughTouchEvent([&] { ++taps; });  // no backdrop: nothing to bind
}

}  // namespace
