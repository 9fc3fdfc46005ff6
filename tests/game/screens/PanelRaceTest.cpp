// Touches and keys that arrive while panels are still opening or closing.
#include "../GameFixture.h"
#include "game/data/Game.h"

namespace {

class PanelRaceTest : public GameTest {
protected:
    bool WaitPanel(const std::string& type, double seconds = 10) {
        return WaitFor(
            [&] {
                Tavik::UIPanelController* top = nav().topPanel();
                return top && top->GetPanelType() == type && top->isOpened() && !nav().isOpenedBlocker();
            },
            seconds);
    }
    void TapInFront(const std::string& path) { Tap(*nav().topPanel()->object().Find(path)); }
};

TEST_F(PanelRaceTest, ThePreviewThatFollowsTheCalendarOpens) {
    GameData::instance().SetLastClearedLevel(1, true);
    Game::openGameReady = true;
    engine.LoadSceneNow("Splash");
    Frames(2);
    ASSERT_TRUE(WaitPanel("attend"));
    TapInFront("Window/Claim");
    ASSERT_TRUE(WaitFor(
        [this] {
            return TopType() == "reward_attend" && nav().topPanel()->object().Find("Window/Buttons")->activeSelf();
        },
        10));
    TapInFront("Window/Buttons/Collect");
    EXPECT_TRUE(WaitPanel("stage_ready")) << "in front " << TopType() << (nav().isOpenedBlocker() ? ", blocked" : "");
}

/// The back key comes this many frames after the preview was pushed.
class BackAsPanelOpens : public PanelRaceTest, public ::testing::WithParamInterface<int> {};

TEST_P(BackAsPanelOpens, ClosesThePreviewAndLiftsTheBlocker) {
    GameData::instance().SetLastClearedLevel(1, true);
    Game::openGameReady = true;
    engine.LoadSceneNow("Splash");
    Frames(2);
    ASSERT_TRUE(WaitPanel("attend"));
    TapInFront("Window/Claim");
    ASSERT_TRUE(WaitFor(
        [this] {
            return TopType() == "reward_attend" && nav().topPanel()->object().Find("Window/Buttons")->activeSelf();
        },
        10));
    TapInFront("Window/Buttons/Collect");
    ASSERT_TRUE(WaitFor([this] { return TopType() == "stage_ready"; }, 10));
    Frames(GetParam());
    input.Push(engine::WindowEvent{engine::WindowEvent::Type::Back});
    Seconds(3);
    EXPECT_FALSE(nav().isOpenedBlocker()) << "in front " << TopType();
    EXPECT_EQ(TopType(), "STATIC") << "the preview went";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(FramesAfterThePush, BackAsPanelOpens, ::testing::Values(0, 2, 20));

}  // namespace
