/*
 * Follows a player who opens the leaderboard or the achievements from the title scene, with a
 * local game service answering. SocialHelper goes straight to the service when the player is
 * signed in; otherwise it blocks input, shows the sign-in panel and signs in first. Replies arrive
 * as the engine runs its frames, so the tests step frames before looking at the outcome.
 */
#include <gtest/gtest.h>

#include "game/data/SocialHelper.h"
#include "platform/Prefs.h"
#include "platform/TempFolder.h"
#include "platform/device/MainThreadQueue.h"
#include "platform/gameservice/LocalGameService.h"
#include "services/analytics/RecordingAnalytics.h"
#include "services/social/SocialControl.h"
#include "storage/StorageFixture.h"
#include "ui/panels/PanelFixture.h"

namespace {

/// The title scene with its navigation, on the local game service; "social_login" is a panel.
class SocialHelperTest : public PanelTest {
protected:
    SocialHelperTest() {
        UseTestCipher();
        platform::Prefs::Install(&prefs);
        platform::MainThreadQueue::Shared().Attach(engine);
        platform::gameservice::GameService::Install(service);
        service->Attach(engine);
        // Stands in for the lookup of the current scene, so the social code sees the title scene
        // that is loaded below.
        Tavik::SocialControl::currentSceneName = [] { return std::optional<std::string>("Title"); };
        Template("social_login");
        Scene("Title");
        LoadScene("Title");
    }
    ~SocialHelperTest() override {
        // The hooks are process-wide and prefs was installed by address, so they are cleared here,
        // before the members are destroyed.
        Tavik::SocialControl::currentSceneName = nullptr;
        platform::gameservice::GameService::Install(nullptr);
        platform::Prefs::Install(nullptr);
    }
    bool loginShown() { return nav().GetPanel("social_login") != nullptr; }

    platform::Prefs prefs;
    TempFolder folder;
    // Must stay below folder: members are initialised in the order of declaration, and this one
    // needs the folder's path.
    std::shared_ptr<platform::gameservice::LocalGameService> service =
        std::make_shared<platform::gameservice::LocalGameService>(folder.path());
};

TEST_F(SocialHelperTest, ASignedInPlayerSeesTheLeaderboardAtOnce) {
    Tavik::SocialControl::instance().Login();
    // Gives the sign-in enough frames to finish; the assertion after it stops the test if it
    // hasn't.
    Frames(60);
    ASSERT_TRUE(Tavik::SocialControl::instance().canUse());
    SocialHelper::OpenLeaderboard(nav());
    EXPECT_FALSE(blockerShown()) << "the service answered at once";
    EXPECT_TRUE(Hooks("social_login").empty()) << "no sign-in panel was made";
}

TEST_F(SocialHelperTest, ASignInComesFirstBehindItsPanel) {
    auto analytics = RecordingAnalytics::Install();
    SocialHelper::OpenAchievement(nav());
    // Checked before a frame runs, so the blocker and the panel must appear within the call
    // itself.
    EXPECT_TRUE(blockerShown());
    EXPECT_TRUE(loginShown()) << "the sign-in panel shows while the player signs in";
    Frames(60);
    EXPECT_FALSE(blockerShown());
    EXPECT_FALSE(loginShown());
    ASSERT_FALSE(analytics->events.empty());
    // Calling rfind with position 0 looks at the start of the text alone, so this tests for the
    // prefix "user " whatever follows it.
    EXPECT_EQ(analytics->events.front().rfind("user ", 0), 0u) << "the login is reported";
}

}  // namespace
