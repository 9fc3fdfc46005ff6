/*
 * Runs the local game service without an engine, on a temporary data folder. A request changes the
 * service's state first, and its answer is then placed on the shared main-thread queue, so a test
 * calls Update to let a sign-in finish and Drain to hear the callback. That queue outlives a
 * single test: an answer that captures a test's locals has to be drained before they go.
 */
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/device/MainThreadQueue.h"
#include "platform/gameservice/LocalGameService.h"

using platform::gameservice::LocalGameService;
using platform::gameservice::ServiceScreen;

TEST(LocalGameServiceTest, ScoresAndProgressAreKeptInTheDataFolderAcrossRuns) {
    TempFolder folder;
    std::string firstId;
    {
        // The inner block ends the first service before the second opens the same folder, as two
        // runs of the game would.
        LocalGameService service(folder.path());
        // The tab checks that the stored form keeps such characters. The second run sets no name,
        // so the one in its leaderboard row comes from the folder.
        service.script.playerName = "Ada\tLovelace";
        service.Authenticate(nullptr);
        service.Update(1);
        // Already true before the queue is drained: only callbacks wait for Drain, not the
        // service's own state.
        ASSERT_TRUE(service.IsAuthenticated());
        firstId = service.LocalUserId();
        service.ReportScore(1200, "best", nullptr);
        // The lower value comes second on purpose, here and for the progress, so that keeping the
        // latest instead of the best would fail: 1200 must beat 900, and 40 must beat 30.
        service.ReportScore(900, "best", nullptr);
        service.ReportProgress("clear_10", 40, nullptr);
        service.ReportProgress("clear_10", 30, nullptr);
    }
    LocalGameService again(folder.path());
    EXPECT_FALSE(again.IsAuthenticated()) << "a new run starts signed out";
    bool answered = false;
    again.Authenticate([&](bool ok) { answered = ok; });
    again.Update(1);
    platform::MainThreadQueue::Shared().Drain();
    ASSERT_TRUE(answered);
    EXPECT_EQ(again.LocalUserId(), firstId);
    std::vector<platform::gameservice::Score> scores;
    // The loads fill locals by reference, and one Drain delivers both answers. Until then the
    // lists are empty.
    again.LoadScores("best", [&](const auto& list) { scores = list; });
    std::vector<platform::gameservice::AchievementState> progress;
    again.LoadAchievements([&](const auto& list) { progress = list; });
    platform::MainThreadQueue::Shared().Drain();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 1200) << "the best score is kept";
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].percentCompleted, 40);

    again.ShowLeaderboardUI();
    ASSERT_TRUE(again.screen());
    EXPECT_EQ(again.screen()->kind(), ServiceScreen::Kind::Leaderboards);
    // A row reads as board, rank, player and score. The 900 adds no second row.
    EXPECT_EQ(again.screen()->rows(), std::vector<std::string>{"best: 1. Ada\tLovelace 1200"});
    again.screen()->Close();
    EXPECT_FALSE(again.screen());
}

TEST(LocalGameServiceTest, AnswersComputedOnItsOwnThreadArriveOnTheMainThread) {
    TempFolder folder;
    LocalGameService service(folder.path());
    service.script.answersFromWorker = true;
    std::thread::id heardOn;
    service.Authenticate([&](bool) { heardOn = std::this_thread::get_id(); });
    service.Update(1);
    // A default thread id stands for no thread, so equality means that the callback has not run
    // yet.
    EXPECT_EQ(heardOn, std::thread::id()) << "never inside the call";
    platform::MainThreadQueue::Shared().Drain();
    EXPECT_EQ(heardOn, std::this_thread::get_id());
}

TEST(LocalGameServiceTest, ScreensListTheirEntriesAndNoticesTellOfSigningInAndOut) {
    TempFolder folder;
    LocalGameService service(folder.path());
    // Holds every screen and notice handed to the viewer, so that they can still be examined after
    // the service has moved on.
    std::vector<std::shared_ptr<ServiceScreen>> opened;
    service.SetViewer([&](const std::shared_ptr<ServiceScreen>& screen) { opened.push_back(screen); });
    service.SignOut();
    EXPECT_TRUE(opened.empty()) << "nobody was signed in";

    service.script.playerName = "Ada";
    service.Authenticate(nullptr);
    service.Update(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->kind(), ServiceScreen::Kind::SignedIn);
    EXPECT_EQ(opened[0]->title(), "Signed in as Ada");
    EXPECT_FALSE(service.screen()) << "a notice is not a screen";

    service.ReportProgress("first_win", 100, nullptr);
    service.ReportProgress("clear_10", 99.6, nullptr);
    service.ShowAchievementsUI();
    const auto& entries = service.screen()->entries();
    ASSERT_EQ(entries.size(), 2u);
    // Reported second but listed first, so entries do not follow the order of the reports.
    EXPECT_EQ(entries[0].name, "clear_10");
    // The text is rounded down, as 99.6 rounded to the nearest would read 100%. The fraction for
    // the bar stays exact at 0.996.
    EXPECT_EQ(entries[0].value, "99%") << "nothing unfinished reads as done";
    EXPECT_FALSE(entries[0].done);
    EXPECT_DOUBLE_EQ(entries[0].progress, 0.996);
    EXPECT_TRUE(entries[1].done);
    EXPECT_EQ(service.screen()->player(), "Ada");

    service.SignOut();
    EXPECT_EQ(opened.back()->kind(), ServiceScreen::Kind::SignedOut);
    // Signing out does not block the screen: it opens with no entries and an empty player name.
    service.ShowLeaderboardUI();
    EXPECT_TRUE(service.screen()->entries().empty());
    EXPECT_EQ(service.screen()->player(), "") << "signed out";
}
