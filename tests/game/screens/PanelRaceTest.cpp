// Touches and keys that arrive while panels are still opening or closing.
#include "../GameFixture.h"
#include "game/data/Game.h"

namespace {

class PanelRaceTest : public GameTest {
protected:
    /// Waits until the panel of `type` is in front, has opened and nothing blocks a touch.
    bool WaitPanelFree(const std::string& type) {
        return WaitFor([&] { return OpenInFront(type) && !nav().isOpenedBlocker(); });
    }
    /// From a first start of the day, claims the calendar's prize and collects it, which pushes
    /// the level preview.
    void ClaimTheDaysPrize() {
        GameData::instance().SetLastClearedLevel(1, true);
        Game::openGameReady = true;
        engine.LoadSceneNow("Splash");
        Frames(2);
        ASSERT_TRUE(WaitPanelFree("attend"));
        TapInFront("Window/Claim");
        ASSERT_TRUE(
            WaitFor([this] { return TopType() == "reward_attend" && InFront("Window/Buttons").activeSelf(); }, 10));
        TapInFront("Window/Buttons/Collect");
    }
};

TEST_F(PanelRaceTest, ThePreviewThatFollowsTheCalendarOpens) {
    ASSERT_NO_FATAL_FAILURE(ClaimTheDaysPrize());
    EXPECT_TRUE(WaitPanelFree("stage_ready"))
        << "in front " << TopType() << (nav().isOpenedBlocker() ? ", blocked" : "");
}

/// The back key comes this many frames after the preview was pushed.
class BackAsPanelOpens : public PanelRaceTest, public ::testing::WithParamInterface<int> {};

TEST_P(BackAsPanelOpens, ClosesThePreviewAndLiftsTheBlocker) {
    ASSERT_NO_FATAL_FAILURE(ClaimTheDaysPrize());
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
