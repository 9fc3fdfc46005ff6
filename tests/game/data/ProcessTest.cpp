/*
 * Covers state shared by the whole process: the log hook in G, the flags that decide whether a run
 * is playing, and start-up. Log lines reach G::OnLogMessageReceived, which passes watched errors
 * on to analytics, where a recorder collects them. Some tests call the hook directly, while others
 * install it through InitEngineSetting and write to the log. The flags and the player state are
 * static, so tests must set what they rely on.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/G.h"
#include "game/data/Game.h"
#include "game/data/GameDataFixture.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/AnalyticsImpl.h"
#include "ui/widgets/UISpan.h"

namespace {

/// Records each custom exception by its reason.
class ExceptionRecorder : public Tavik::AnalyticsImpl {
public:
    std::vector<std::string> reasons;
    void RecordCustomException(const std::string& name, const std::string& reason, const std::string&) override {
        // The hook may report from the thread that wrote the line, so additions to the list are
        // guarded.
        std::lock_guard lock(mutex);
        reasons.push_back(name + ": " + reason);
    }
    std::mutex mutex;
};

class LogHookTest : public EngineTest {
protected:
    LogHookTest() {
        engine::Log::SetEcho(false);
        Tavik::AnalyticControl::Init(recorder);
    }
    // Initialised before the constructor's body runs, so Init there receives a live recorder.
    std::shared_ptr<ExceptionRecorder> recorder = std::make_shared<ExceptionRecorder>();
};

TEST_F(LogHookTest, AWatchedErrorIsReportedOnceAmongTheLastTen) {
    using G::LogType;
    G::OnLogMessageReceived("Stale touch 0", "", LogType::Error);
    G::OnLogMessageReceived("Stale touch 0", "", LogType::Error);
    EXPECT_EQ(recorder->reasons, std::vector<std::string>{"Error: Stale touch 0"});
    // Ten new texts push the first one out of the ten remembered, so its next arrival counts as
    // new: 1 + 10 + 1 makes 12 reports.
    for (int i = 1; i <= 10; ++i)
        G::OnLogMessageReceived("Stale touch " + std::to_string(i), "", LogType::Exception);
    EXPECT_EQ(G::logs().size(), 10u);
    G::OnLogMessageReceived("Stale touch 0", "", LogType::Error);
    EXPECT_EQ(recorder->reasons.size(), 12u) << "forgotten after ten others";
    EXPECT_EQ(recorder->reasons[1], "Exception: Stale touch 1");

    // Passes the level check but isn't a watched text. The two lines after it are watched texts at
    // levels too low to report.
    G::OnLogMessageReceived("a crash", "", LogType::Exception);
    G::OnLogMessageReceived("Stale touch 0", "", LogType::Warning);
    G::OnLogMessageReceived("Stale touch 99", "", LogType::Log);
    EXPECT_EQ(recorder->reasons.size(), 12u) << "other errors and lower levels are ignored";
}

TEST_F(GameDataTest, TheInstalledHookHearsTheLogButNotItself) {
    engine::Log::SetEcho(false);
    G::InitEngineSetting();
    auto recorder = std::make_shared<ExceptionRecorder>();
    Tavik::AnalyticControl::Init(recorder);

    // Compared as a difference, because the counter may already hold errors from earlier tests.
    const int errors = engine::Log::ErrorCount();
    engine::Log::Error("Stale touch on the wheel");
    // The hook writes two error lines of its own for one reported error. They must not be reported
    // in turn, or the hook would keep feeding itself.
    EXPECT_EQ(engine::Log::ErrorCount() - errors, 3) << "the line, then the scene and the text again";
    G::OnLogMessageReceived("Stale touch by hand", "at Wheel", G::LogType::Error);
    EXPECT_EQ(recorder->reasons,
              (std::vector<std::string>{"Error: Stale touch on the wheel", "Error: Stale touch by hand"}));
    EXPECT_EQ(G::logs().size(), 2u) << "the lines the hook writes are no new errors";
    EXPECT_EQ(G::logs()[1], "Error: Stale touch by hand\nat Wheel");

    // Joining first makes sure the other thread has finished reporting before the list is read.
    std::thread([] { engine::Log::Error("Stale touch off the main thread"); }).join();
    EXPECT_EQ(recorder->reasons.size(), 3u) << "reported from the writing thread";
    // Flush hands the main thread the line written elsewhere. The hook has already dealt with it,
    // so the counts must stay at 3.
    engine::Log::Flush();
    EXPECT_EQ(recorder->reasons.size(), 3u) << "and not again when the main thread hears it";
    EXPECT_EQ(G::logs().size(), 3u);
}

TEST(Game, ARunIsPlayingOnlyWhileNothingHoldsItUp) {
    Game::isStarted = true;
    EXPECT_TRUE(Game::isPlaying());
    G::isPaused = true;
    EXPECT_FALSE(Game::isPlaying());
    // Each flag is cleared before the next is set, so the following check shows that the new one
    // alone stops play.
    G::isPaused = false;
    G::isOpenedAds = true;
    EXPECT_FALSE(Game::isPlaying());
    G::isOpenedAds = false;
    Game::willDie = true;
    EXPECT_FALSE(Game::isPlaying());
    Game::mode = GameMode::Tutorial;
    EXPECT_TRUE(Game::isTutorial());
}

TEST_F(GameDataTest, StartUpWithoutALevelTableEndsTheProcess) {
    std::filesystem::remove(content / "GameTable.bytes");
    // The death test runs the start-up in a child process, so the exit doesn't end the test run.
    // The text is matched against what the child writes to stderr.
    EXPECT_EXIT(G::InitEngineSetting(), ::testing::ExitedWithCode(1), "Identifier failed");
}

TEST_F(GameDataTest, StartUpMakesThePlayerStateOnce) {
    G::InitEngineSetting();
    EXPECT_TRUE(G::isInited);
    GameData* made = &GameData::instance();
    EXPECT_EQ(made->levelTotal(), 3);
    G::InitEngineSetting();
    // The same address shows that a second start-up keeps the existing state, so references taken
    // earlier stay valid.
    EXPECT_EQ(&GameData::instance(), made);

    EXPECT_TRUE(Tavik::UISpan::hasBanner());
    made->ToggleNoAds(true);
    EXPECT_FALSE(Tavik::UISpan::hasBanner()) << "no banner makes room once ads are off";
}

}  // namespace
