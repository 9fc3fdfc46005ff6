/*
 * Checks when a panel opens, starts, closes and is destroyed, and how long the input blocker stays
 * up meanwhile. The tests share two templates, one with a half-second tween and one without, so
 * the same steps are seen both spread over frames and done at once. A test pushes a panel, runs
 * frames on the manual clock and compares state flags and journal entries. Frame counts are chosen
 * well before or well after the end of the tween, not exactly on it.
 */
#include <gtest/gtest.h>

#include "engine/widgets/Widget.h"
#include "ui/panels/PanelFixture.h"

namespace {

using Strings = std::vector<std::string>;

class PanelLifecycleTest : public PanelTest {
protected:
    void SetUp() override {
        Template("popup", "{}", 0.5f);
        Template("plain");
        Scene("Title");
        LoadScene("Title");
        // Without this frame the root would still be opening, and its hooks and the blocker would
        // mix into the tests. The clear then drops what the root has noted.
        Frames(1);  // the root opens at the end of its first frame
        journal.clear();
    }
    // Takes a named list because Hooks returns by value: begin and end taken from two separate
    // calls would belong to different vectors.
    static bool Has(const Strings& hooks, const std::string& hook) {
        return std::find(hooks.begin(), hooks.end(), hook) != hooks.end();
    }
};

TEST_F(PanelLifecycleTest, PreparesAtCreationOpensAtTheEndOfItsStartFrameAndStartsWhenItsTweenEnds) {
    int started = 0;
    JournalPanel* popup = Push("popup");
    ASSERT_NE(popup, nullptr);
    // Added after the push and still in time, because the panel starts only when its tween has
    // ended some frames later.
    popup->onStart.Add([&] { ++started; });
    EXPECT_EQ(Hooks("popup"), (Strings{"OnCreated", "BeforeShow", "OnShow", "AfterShow", "OnBecameTopPanel"}));
    EXPECT_TRUE(blockerShown());

    Frames(1);
    EXPECT_EQ(Hooks("popup"), (Strings{"OnCreated", "BeforeShow", "OnShow", "AfterShow", "OnBecameTopPanel",
                                       "StartPanel", "OnBeforeOpenning"}));
    EXPECT_TRUE(popup->isOpenning());
    EXPECT_FALSE(popup->isOpened());
    EXPECT_TRUE(blockerShown()) << "the blocker stays up while the opening tween plays";

    // The two runs bracket the end of the tween: the panel is still opening after 21 frames and
    // opened by 41.
    Frames(20);
    EXPECT_FALSE(popup->isOpened());
    Frames(20);
    EXPECT_TRUE(popup->isOpened());
    EXPECT_FALSE(blockerShown());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Hooks("popup").back(), "OnStart");
}

TEST_F(PanelLifecycleTest, WithoutTweensItOpensAtTheEndOfItsStartFrameAndClosesAtOnce) {
    JournalPanel* plain = Push("plain");
    Frames(1);
    EXPECT_TRUE(plain->isOpened());
    EXPECT_FALSE(blockerShown());

    plain->Close();
    EXPECT_TRUE(plain->isClosed());
    EXPECT_EQ(nav().topPanel(), nav().rootPanel());
}

TEST_F(PanelLifecycleTest, ClosingPlaysInReverseThenLeavesTheStackBeforeItsCloseListsRun) {
    JournalPanel* popup = Push("popup");
    Frames(40);
    journal.clear();
    std::vector<bool> results;
    // Starts true so that the check below also fails if the listener is never called.
    bool onStackDuringClose = true;
    popup->onClose.Add([&](bool result) {
        results.push_back(result);
        onStackDuringClose = nav().GetPanel("popup") != nullptr;
    });
    // Written in the journal's own format, so Hooks lists this event among the panel's hooks and
    // its place between OnClose and OnAfterClosing can be checked.
    popup->onClosed.Add([&] { journal.push_back("popup.onClosed"); });
    // The value set here is what the onClose listeners receive as their argument.
    popup->SetCloseResult(true);
    popup->Close();

    EXPECT_TRUE(popup->isClosing());
    EXPECT_TRUE(popup->willDispose());
    EXPECT_TRUE(blockerShown()) << "a closing panel takes no touch";
    EXPECT_FALSE(popup->CanGoBack()) << "nor the back key";
    Frames(40);
    EXPECT_EQ(Hooks("popup"), (Strings{"OnBeforeClosing", "OnClose", "onClosed", "OnAfterClosing", "OnDisposed"}));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(onStackDuringClose);
    EXPECT_FALSE(blockerShown());
    EXPECT_EQ(nav().topPanel(), nav().rootPanel());
}

TEST_F(PanelLifecycleTest, ImmediateCloseSkipsTheTweensAndASecondCloseOnlyMarksIt) {
    JournalPanel* popup = Push("popup");
    Frames(40);
    int closes = 0;
    popup->onClose.Add([&](bool) { ++closes; });
    popup->Close(true);
    EXPECT_TRUE(popup->isClosed());
    // No frame runs after the immediate close, so this reaches the same panel, already closed; the
    // listener count stays at 1.
    popup->Close();
    EXPECT_EQ(closes, 1);
}

TEST_F(PanelLifecycleTest, ClosedWhileOpeningItCompletesTheOpeningFirst) {
    // A Ref and not a raw pointer, because the panel is destroyed during the frames below and the
    // test then asks whether it is gone.
    engine::Ref<JournalPanel> popup(Push("popup"));
    // Ten frames fall inside the tween, so the close arrives while the panel is opening.
    Frames(10);
    popup->Close();
    Frames(40);
    EXPECT_FALSE(popup) << "destroyed once closed";
    const Strings hooks = Hooks("popup");
    const auto start = std::find(hooks.begin(), hooks.end(), "OnStart");
    const auto close = std::find(hooks.begin(), hooks.end(), "OnClose");
    ASSERT_NE(start, hooks.end());
    EXPECT_LT(start, close);
    EXPECT_FALSE(blockerShown());
}

TEST_F(PanelLifecycleTest, APanelRemovedBeforeItOpensNeverOpensAndLiftsTheBlocker) {
    // Closed before the engine started it, and removed by the stack before its first frame ended.
    JournalPanel* closed = Push("popup");
    closed->Close(true);
    Push("plain");
    nav().PopPanel();
    // Checked before a frame runs: the two removals themselves must lower the blocker, as neither
    // panel will reach the opening that normally does so.
    EXPECT_FALSE(blockerShown());
    Frames(3);
    EXPECT_FALSE(Has(Hooks("popup"), "OnBeforeOpenning"));
    EXPECT_FALSE(Has(Hooks("plain"), "OnBeforeOpenning"));
    EXPECT_FALSE(Has(Hooks("plain"), "OnStart"));
    EXPECT_TRUE(Has(Hooks("plain"), "OnDisposed"));
}

TEST_F(PanelLifecycleTest, TheBlockerStaysWhileAnotherPanelStillWaitsToOpen) {
    Push("popup");
    JournalPanel* plain = Push("plain");
    // The removed panel is the top one, yet the blocker is shared and the popup below still needs
    // it.
    nav().PopPanel(*plain);
    EXPECT_TRUE(blockerShown()) << "the popup below has not opened yet";
}

TEST_F(PanelLifecycleTest, AClosingPanelRemovesItselfNotTheTop) {
    JournalPanel* lower = Push("popup");
    JournalPanel* upper = Push("plain");
    Frames(40);
    lower->Close(true);
    EXPECT_EQ(nav().topPanel(), upper);
    EXPECT_EQ(nav().GetPanel("popup"), nullptr);
    // The root and the upper panel remain: 1 + 2 pushed - 1 closed.
    EXPECT_EQ(nav().panelCount(), 2);
}

TEST_F(PanelLifecycleTest, CoveringAndUncoveringRunTheHooksInOrder) {
    JournalPanel* a = Push("plain");
    Frames(1);
    journal.clear();
    JournalPanel* b = Push("popup");
    // The whole journal is compared here, so the order between panels counts. Covered panels are
    // told from the top down, after the new panel is created and before it is shown. There is no
    // OnHide, since the popup leaves the panels below it active.
    EXPECT_EQ(journal,
              (Strings{"popup.OnCreated", "plain.BeforeHide", "plain.AfterHide", "root.BeforeHide", "root.AfterHide",
                       "popup.BeforeShow", "popup.OnShow", "popup.AfterShow", "popup.OnBecameTopPanel"}));
    Frames(40);
    journal.clear();
    b->Close();
    Frames(40);
    // The uncovered panel is shown, and the root below it is told again that it is covered, before
    // the closed popup finishes with OnAfterClosing.
    EXPECT_EQ(journal, (Strings{"popup.OnBeforeClosing", "popup.OnClose", "plain.BeforeShow", "plain.OnShow",
                                "plain.AfterShow", "root.BeforeHide", "root.AfterHide", "plain.OnBecameTopPanel",
                                "popup.OnAfterClosing", "popup.OnDisposed"}));
    EXPECT_EQ(nav().topPanel(), a);
}

}  // namespace
