/*
 * Drives sign-in, achievements, scores and ranks against a local game service whose behaviour the
 * tests script. Calls record their answers in the fixture, and Run moves the engine's time forward
 * so that delayed answers and time limits come due. The stored preferences remember earlier
 * sign-ins, which decides whether a later automatic check asks the service at all. The scene name
 * is read through a hook, so a test can replace the screen while a sign-in is under way.
 */
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/gameservice/LocalGameService.h"
#include "services/ServicesFixture.h"
#include "services/social/SocialControl.h"
#include "services/social/SocialRanks.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

using namespace Tavik;
using platform::gameservice::LocalGameService;

namespace {

/// The social service on the local game service, in a scene that the test names.
class SocialTest : public ServicesTest {
protected:
    SocialTest() {
        platform::gameservice::GameService::Install(service);
        service->Attach(engine);
        // Reads the member at the time of the call, so a test changes the current scene just by
        // assigning to it.
        SocialControl::currentSceneName = [this] { return scene; };
    }
    ~SocialTest() override {
        // The hook holds a pointer to this fixture, so it has to be cleared before the fixture is
        // gone.
        SocialControl::currentSceneName = nullptr;
        platform::gameservice::GameService::Install(nullptr);
    }

    SocialControl& Social() { return SocialControl::instance(); }
    // Appends instead of overwriting, so a second answer to the same call shows up as an extra
    // element.
    engine::Callback<bool> Record() {
        return engine::Callback<bool>([this](bool ok) { results.push_back(ok); });
    }
    void RegisterHandles() {
        Social().RegistLoginHandle(
            engine::Callback<>([this] { handles.push_back("start"); }),
            engine::Callback<bool>([this](bool ok) { handles.push_back(ok ? "finish true" : "finish false"); }));
    }
    // Reads 1 after a sign-in that succeeded and also after one that ran into the time limit; 0
    // means that nothing is stored yet.
    int Attempts() { return EncryptedPrefStore::GetInt(SocialControl::SOCIAL_FIRST_LOGIN, 0); }

    TempFolder folder;
    std::shared_ptr<LocalGameService> service = std::make_shared<LocalGameService>(folder.path());
    std::optional<std::string> scene = "Title";
    std::vector<bool> results;
    std::vector<std::string> handles;
};

}  // namespace

TEST_F(SocialTest, TheFirstLaunchSignsInAndLaterLaunchesOnlyAfterASuccess) {
    RegisterHandles();
    Social().Check(Record());
    // Read before any time has passed, so the mark is written inside Check and does not depend on
    // how the sign-in ends.
    EXPECT_EQ(EncryptedPrefStore::GetInt(SocialControl::SOCIAL_ACCESSED, 0), 1);
    Run(0.5);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(handles, (std::vector<std::string>{"start", "finish true"}));
    EXPECT_TRUE(Social().canUse());
    EXPECT_EQ(Social().type(), "7");
    EXPECT_EQ(Social().userId(), service->LocalUserId());
    EXPECT_EQ(Social().userName(), "Player");
    EXPECT_EQ(Attempts(), 1);

    Social().Logout(Record());
    EXPECT_FALSE(Social().canUse());
    EXPECT_EQ(Social().type(), "99");
    EXPECT_FALSE(service->IsAuthenticated());
    // Logout was given a recording callback as well, so the list is emptied to leave only the
    // answers of the checks.
    results.clear();
    Social().Check(Record());
    // No time has run since the call, so the answer came from inside it. The second that follows
    // shows that no sign-in starts later either.
    EXPECT_EQ(results, std::vector<bool>{false}) << "after a sign-out the automatic check does not sign in";
    Run(1.0);
    EXPECT_FALSE(service->IsAuthenticated());

    Social().Check(Record(), true);
    Run(0.5);
    EXPECT_EQ(results, (std::vector<bool>{false, true})) << "unless forced";
}

TEST_F(SocialTest, ADeclinedFirstSignInIsNotRetriedAutomatically) {
    service->script.signIn = LocalGameService::SignIn::Declined;
    Social().Check(Record());
    Run(0.5);
    EXPECT_EQ(results, std::vector<bool>{false});
    // The default of 9 tells a stored 0 from a missing value, so the declined sign-in has really
    // been written down.
    EXPECT_EQ(EncryptedPrefStore::GetInt(SocialControl::SOCIAL_LOGGED_IN, 9), 0);

    // From here on the service would accept a sign-in, so another false can only come from what
    // the first attempt stored.
    service->script.signIn = LocalGameService::SignIn::Succeeds;
    RegisterHandles();
    Social().Check(Record());
    EXPECT_EQ(results, (std::vector<bool>{false, false})) << "answered at once";
    Run(1.0);
    EXPECT_FALSE(service->IsAuthenticated()) << "the service was not asked";
    EXPECT_TRUE(handles.empty()) << "the handles were cleared";
}

TEST_F(SocialTest, ASignInWithoutAnswerEndsAfterThirteenSecondsAndAnswersOnce) {
    service->script.signIn = LocalGameService::SignIn::NeverAnswers;
    Social().Login(Record());
    // The two runs lie on either side of the limit: 12.9 seconds is still silent, and 13.1 seconds
    // in total has answered.
    Run(12.9);
    EXPECT_TRUE(results.empty());
    Run(0.2);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Attempts(), 1);
    // Long enough for a late second answer to show, which would add an element to the list.
    Run(20);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(SocialTest, TheTimeLimitAnswersEvenWhileTheAdvertisingIdIsOnItsWay) {
    std::function<void(const std::string&, bool, const std::string&)> pendingAnswer;
    // Keeps the answer function instead of calling it, so the login is still waiting for the id
    // when the limit passes. The test later calls it by hand, and the late id must not lead to
    // another answer.
    EngineUtil::SetAdvertisingIdRequest([&](auto answer) {
        pendingAnswer = std::move(answer);
        return true;
    });
    Social().Login(Record());
    Run(13.1);
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_TRUE(pendingAnswer);
    pendingAnswer("adid-0123456789", true, "");
    Run(1.0);
    EXPECT_EQ(results, std::vector<bool>{false}) << "no second answer";
    // The request function refers to a local variable of this test, so it is removed before the
    // test returns.
    EngineUtil::SetAdvertisingIdRequest(nullptr);
}

TEST_F(SocialTest, ThePausePanelsSignInWaitsAsLongAsItTakes) {
    // Twenty seconds lies beyond the usual limit of thirteen. With the limit in force there would
    // be a false answer by second 15; instead the list is empty until the real answer comes.
    service->script.signInSeconds = 20;
    Social().Login(Record(), true);
    Run(15);
    EXPECT_TRUE(results.empty());
    Run(6);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SocialTest, AScreenReplacedDuringTheSignInHearsNothing) {
    RegisterHandles();
    Social().Login(Record());
    // The scene changes after the start handle ran and before the service answers. The finish
    // handle is then skipped, but the callback given to Login still gets its answer.
    scene = "Game";
    Run(0.5);
    EXPECT_EQ(handles, std::vector<std::string>{"start"});
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(SocialTest, AchievementProgressIsReportedOnlyWhenItAddsSomething) {
    Social().Login();
    Run(0.5);
    Social().SetAchievement("first_clear", 60, Record());
    Run(0.1);
    service->script.reportsFail = true;  // any report from here on would answer false
    // 50 is below the 60 already reached, so nothing is sent and the call answers true at once,
    // even though reports now fail.
    Social().SetAchievement("first_clear", 50, Record());
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    service->script.reportsFail = false;
    Social().SetAchievement("first_clear", 100, Record());
    Run(0.1);
    EXPECT_TRUE(Social().achievements().at("first_clear").completed);
    service->script.reportsFail = true;
    // The achievement is already complete, so this is again answered true without a report.
    Social().SetAchievement("first_clear", 100, Record());
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, true}));

    // Loading asks the service again, so the 100 checked below is what it has stored.
    Social().LoadAchievements();
    Run(0.1);
    EXPECT_FLOAT_EQ(Social().achievements().at("first_clear").progress, 100);
}

TEST_F(SocialTest, ScoresAndRanksSurviveOddAnswers) {
    std::optional<SocialControl::UserRanks> ranks;
    auto keep = engine::Callback<std::optional<SocialControl::UserRanks>>(
        [&](std::optional<SocialControl::UserRanks> r) { ranks = std::move(r); });
    Social().LoadScores("best", 1, 10, keep);
    EXPECT_FALSE(ranks) << "signed out";

    Social().Login();
    Run(0.5);
    Social().LoadScores("best", 1, 10, keep);
    Run(0.1);
    ASSERT_TRUE(ranks);
    EXPECT_TRUE(ranks->ranks.empty());
    // A signed-in user without a score still gets an entry with the own id, score 0 and rank -1,
    // so the rank must be tested before it is shown.
    EXPECT_EQ(ranks->me.rank, -1);
    EXPECT_EQ(ranks->me.score, 0);
    EXPECT_EQ(ranks->me.uid, Social().userId());

    // The score is above 2147483647, the largest int. Cutting it to 32 bits would give 705032704,
    // a believable but wrong score, so the limit itself is expected.
    service->ReportScore(5'000'000'000, "best", nullptr);
    Social().LoadScores("best", 1, 10, keep);
    Run(0.1);
    ASSERT_EQ(ranks->ranks.size(), 1u);
    EXPECT_EQ(ranks->ranks[0].score, INT_MAX) << "a score beyond 32 bits is clamped";
    EXPECT_EQ(ranks->me.rank, 1);
    EXPECT_EQ(ranks->total, 1u);

    bool noProfile = false;
    Social().LoadProfile("someone-else", engine::Callback<std::optional<platform::gameservice::UserProfile>>(
                                             [&](auto profile) { noProfile = !profile; }));
    // Starts as an empty list, not as no list, so the check below passes only if the callback
    // really stored an empty optional.
    std::optional<std::vector<SocialControl::UserRank>> list = std::vector<SocialControl::UserRank>{};
    Social().LoadScores("empty-board", engine::Callback<std::optional<std::vector<SocialControl::UserRank>>>(
                                           [&](auto l) { list = std::move(l); }));
    Run(0.1);
    EXPECT_TRUE(noProfile);
    EXPECT_FALSE(list) << "a board without scores answers none";
}

TEST_F(SocialTest, NamesWhenSignedOutComeFromTheAdvertisingId) {
    platform::Prefs::instance().SetString("_ADID_", "abcdef123456");
    // The name takes the first three and the last four characters of the id: "abc" and "3456".
    EXPECT_EQ(Social().userName(), "User#abc3456");
    platform::Prefs::instance().SetString("_ADID_", "ab");
    // With only two characters, both parts take the whole id, so "ab" appears twice.
    EXPECT_EQ(Social().userName(), "User#abab");
}

TEST_F(SocialTest, RanksAreFetchedOneBoardAtATime) {
    std::vector<std::string> heard;
    // When signed out, the callback is answered inside the call and nothing is kept.
    SocialRanks::Fetch("best", 1, 10, SocialRanks::Fetched([&](auto ranks) { heard.push_back(ranks ? "a" : "none"); }));
    EXPECT_EQ(heard, std::vector<std::string>{"none"}) << "signed out";
    EXPECT_TRUE(SocialRanks::data().empty());

    Social().Login();
    Run(0.5);
    heard.clear();
    // The three calls come before any time runs. The first is under way, the second waits for it,
    // and the third, for the board already waiting, is dropped without its callback being called.
    SocialRanks::Fetch("best", 1, 10, SocialRanks::Fetched([&](auto) { heard.push_back("first"); }));
    SocialRanks::Fetch("other", 1, 10, SocialRanks::Fetched([&](auto) { heard.push_back("other"); }));
    SocialRanks::Fetch("other", 1, 10, SocialRanks::Fetched([&](auto) { heard.push_back("dropped"); }));
    Run(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "other"}));
    // Answered inside the call from the ranks already fetched for this board, although the numbers
    // differ from those of the first fetch.
    SocialRanks::Fetch("best", 5, 2, SocialRanks::Fetched([&](auto) { heard.push_back("cached"); }));
    EXPECT_EQ(heard.back(), "cached");
}
