// The whole game on a full disk: a calendar prize is claimed and shown, the failed save costs one
// logged error, and the day and its coins are saved together once there is room.
#include "GameFixture.h"
#include "foundation/time/TimeUtil.h"
#include "game/data/GameDataKeys.h"
#include "game/screens/rewards/PanelAttend.h"
#include "platform/FullDisk.h"

namespace {

using FullDiskGameTest = GameTest;

TEST_F(FullDiskGameTest, APrizeClaimedOnAFullDiskIsSavedWithItsMarkOnceThereIsRoom) {
    GameData::instance().SetLastClearedLevel(1, true);
    prefs->CommitEachFrame(engine);
    Frames(1);

    FullDisk full;
    engine.LoadSceneNow("Title");
    ASSERT_TRUE(WaitPanel("attend"));
    TapInFront("Window/Claim");
    ASSERT_TRUE(WaitPanel("reward_attend"));
    ASSERT_TRUE(WaitFor([this] { return nav().topPanel()->object().Find("Window/Buttons")->activeSelf(); }));
    TapInFront("Window/Buttons/Collect");
    ASSERT_TRUE(WaitFor([this] { return !nav().hasOpenedPanel(); }));
    EXPECT_EQ(GameData::instance().GetCoin(), 300) << "the game plays on";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("[Prefs] Could not save the preferences")) << errors[0];
    {
        platform::Prefs saved(dataPath());
        EXPECT_EQ(saved.GetInt(GameDataKeys::COIN), 0);
        EXPECT_FALSE(saved.HasKey(ATTEND_VISIT_KEY));
    }

    full.Free();
    Frames(1);
    platform::Prefs saved(dataPath());
    EXPECT_EQ(saved.GetInt(GameDataKeys::COIN), 300);
    EXPECT_EQ(saved.GetString(ATTEND_VISIT_KEY), Tavik::TimeUtil::GetYYYYMMDD());
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
