/*
 * Tests the path from an analytics call to what a back end receives. AnalyticControl passes calls
 * to the installed implementation, which turns parameters into ordered text pairs; the file SDK
 * writes each event as one JSON line, which the tests compare exactly. Other tests skip the facade
 * and use the fan-out and the beacon implementation directly. Order matters: the SDK is installed
 * before Init, and calls made before initialisation has finished are dropped, not saved up.
 */
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "platform/analytics/FileAnalyticsSdk.h"
#include "platform/analytics/LocalCollectionSdk.h"
#include "platform/device/MainThreadQueue.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/BeaconImpl.h"
#include "services/analytics/MultiAnalyticsImpl.h"
#include "services/analytics/RecordingAnalytics.h"

using namespace Tavik;

namespace {

// A file that can't be read gives an empty list, so a test sees a wrong line count and not a
// failure here.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream in(platform::ReadFile(file).value_or(""));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// The facade on the file back end in a fresh data folder.
class AnalyticsTest : public ::testing::Test {
protected:
    // The number separators are fixed so that a score reads "3.14" whatever the locale of the
    // machine.
    AnalyticsTest() {
        platform::analytics::AnalyticsSdk::Install(sdk);
        SendingImpl::SetNumberSeparators({".", ","});
        AnalyticControl::Init({{"API_KEY", "TESTKEY0000000000000"}});
    }
    ~AnalyticsTest() override { platform::analytics::AnalyticsSdk::Install(nullptr); }
    std::vector<std::string> lines() const { return Lines(sdk->file()); }

    TempFolder folder;
    // Must stay below `folder`: members are initialised in order of declaration, and this one uses
    // the folder's path.
    std::shared_ptr<platform::analytics::FileAnalyticsSdk> sdk =
        std::make_shared<platform::analytics::FileAnalyticsSdk>(folder.path());
};

}  // namespace

TEST_F(AnalyticsTest, EachOperationSendsItsEventWithParametersInOrder) {
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    // An empty `where` is left out, not sent as an empty text, as the second case shows. The score
    // is cut to two decimals: 3.14159 becomes "3.14".
    const std::vector<Case> cases = {
        {[] { AnalyticControl::TrackBuy("coin", 5); }, R"({"event": "BUY", "params": {"cid": "coin", "amount": "5"}})"},
        {[] { AnalyticControl::TrackBuy("coin", 5, ""); },
         R"({"event": "BUY", "params": {"cid": "coin", "amount": "5"}})"},
        {[] { AnalyticControl::TrackBuy("coin", -2, "shop"); },
         R"({"event": "BUY", "params": {"cid": "coin", "where": "shop", "amount": "-2"}})"},
        {[] { AnalyticControl::TrackUse("bomb"); },
         R"({"event": "USE", "params": {"cid": "bomb", "success": "1", "amount": "1"}})"},
        {[] { AnalyticControl::TrackBuyComplete("key", 2, "chest"); },
         R"({"event": "BUY_COMPLETE", "params": {"cid": "key", "success": "1", "where": "chest", "amount": "2"}})"},
        {[] { AnalyticControl::TrackTutorialStart(3); },
         R"({"event": "TUTORIAL_COMPLETE", "params": {"cid": "TUTO_SE_3", "success": "0"}})"},
        {[] { AnalyticControl::TrackTutorial(4); },
         R"({"event": "TUTORIAL_COMPLETE", "params": {"cid": "TUTO_4", "success": "1"}})"},
        {[] { AnalyticControl::TrackPlayingStart(7); }, R"({"event": "GAME_PLAYING", "params": {"cid": "PLAYING_7"}})"},
        {[] { AnalyticControl::TrackPlayingEnd(12, 3.14159f, false); },
         R"({"event": "GAME_CLEAR", "params": {"cid": "PLAYING_12", "success": "0", "score": "3.14"}})"},
        {[] { AnalyticControl::TrackLogin("u1"); }, R"({"event": "LOGIN", "params": {"user_id": "u1"}})"},
        {[] { AnalyticControl::TrackView("shop", "x"); },
         R"({"event": "PAGE_VIEW", "params": {"cid": "shop", "extra": "x"}})"},
        {[] { AnalyticControl::TrackSocial("share"); },
         R"({"event": "SOCIAL", "params": {"cid": "share", "amount": "1"}})"},
        {[] { AnalyticControl::TrackCustomEvent("START"); }, R"({"event": "START", "params": {}})"},
        {[] {
             // Values become text by type: 2 gives "2", 0.5 gives "0.5", true gives "True". An
             // empty value keeps its key and is sent as an empty text.
             AnalyticControl::TrackCustomEvent("V", ValueMap{{"n", 2}, {"f", 0.5}, {"b", true}, {"gone", {}}});
         },
         R"({"event": "V", "params": {"n": "2", "f": "0.5", "b": "True", "gone": ""}})"},
        {[] { AnalyticControl::SetUserId("abc", "Name"); },
         R"({"event": "SET_USER_ID", "params": {"user_id": "abc"}})"},
        {[] { AnalyticControl::TrackClientError("404", "shop", ""); },
         R"({"event": "ERROR_CLIENT", "params": {"cid": "404", "where": "shop"}, "error": {"message": "404", "class": "shop"}})"},
        {[] { AnalyticControl::RecordCustomException("IOException", "disk full", "no frames here"); },
         R"({"event": "ERROR_CLIENT", "params": {"cid": "CUSTOM_EXCEPTION", "where": "IOException: disk full"}, "error": {"message": "CUSTOM_EXCEPTION", "class": "IOException: disk full"}})"},
    };
    for (const auto& c : cases)
        c.call();
    const auto written = lines();
    // One line per call ties line i to case i; a different count must stop the test before
    // written[i] is read.
    ASSERT_EQ(written.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(written[i], cases[i].line) << "case " << i;
}

TEST_F(AnalyticsTest, ScoreUsesTheDecimalMarkOfTheDevice) {
    // The decimal mark comes first, the group mark second; the fixture sets both anew for the next
    // test.
    SendingImpl::SetNumberSeparators({",", "."});
    AnalyticControl::TrackPlayingEnd(1, 3.14159f, true);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0],
              R"({"event": "GAME_CLEAR", "params": {"cid": "PLAYING_1", "success": "1", "score": "3,14"}})");
}

TEST_F(AnalyticsTest, WatchAdsWritesTheViewIntoTheCallersMap) {
    StringMap mine{{"cid", "x"}, {"slot", "2"}};
    // The map is changed in place: "cid" goes from "x" to "shop" but keeps its position before
    // "slot".
    AnalyticControl::TrackWatchAds("shop", &mine);
    EXPECT_EQ(*mine.Find("cid"), "shop");
    EXPECT_EQ(lines().at(0), R"({"event": "WATCH", "params": {"cid": "shop", "slot": "2"}})");
}

TEST_F(AnalyticsTest, TextsAreEscapedSoEveryLineStaysJson) {
    AnalyticControl::TrackCustomEvent(
        "say \"hi\"\n",
        StringMap{
            {"path", "C:\\x\t1"}, {"ctl", std::string("\x01", 1)}, {"utf", "gr\xC3\xBC\xC3\x9F"}, {"bad", "a\xFF"}});
    EXPECT_EQ(lines().at(0),
              "{\"event\": \"say \\\"hi\\\"\\n\", \"params\": {\"path\": \"C:\\\\x\\t1\", \"ctl\": \"\\u0001\", "
              "\"utf\": \"gr\xC3\xBC\xC3\x9F\", \"bad\": \"a\xEF\xBF\xBD\"}}");
}

TEST_F(AnalyticsTest, CallsFromAnotherThreadAreSafe) {
    std::thread logging([] {
        for (int i = 0; i < 200; ++i)
            AnalyticControl::RecordCustomException("Error", "Stale touch " + std::to_string(i), "");
    });
    for (int i = 0; i < 200; ++i)
        AnalyticControl::TrackCustomEvent("MAIN");
    // Joining first means the other thread has finished its 200 calls before the file is read. 200
    // + 200 lines, each ending in a brace, show that no line was lost or broken up by another.
    logging.join();
    const auto written = lines();
    ASSERT_EQ(written.size(), 400u);
    for (const auto& line : written)
        EXPECT_EQ(line.back(), '}');
}

TEST(AnalyticControlTest, CallsBeforeInitAreIgnored) {
    // Needs a state without a back end, which is why this test does not use the fixture, whose
    // constructor calls Init.
    EXPECT_EQ(AnalyticControl::impl(), nullptr);
    AnalyticControl::TrackBuy("coin");
    StringMap map;
    AnalyticControl::TrackWatchAds("shop", &map);
    EXPECT_TRUE(map.empty());
}

TEST(AnalyticsImplTest, FanOutHandsEachCallToEveryBackEndInItsOwnForm) {
    auto recording = std::make_shared<RecordingAnalytics>();
    auto empty = std::make_shared<LoomImpl>();
    MultiAnalyticsImpl multi;
    // The same recorder is added twice, so each call must appear twice; the LoomImpl in between
    // adds no event. The second WATCH finds "cid" already in the map and sets it again, so the key
    // isn't doubled.
    multi.AddImpl(recording).AddImpl(empty).AddImpl(recording);

    multi.TrackCustomEvent("V", ValueMap{{"n", 1}});
    ValueMap values{{"k", 1.5}};
    multi.TrackWatchAds("shop", &values);
    EXPECT_EQ(recording->events,
              (std::vector<std::string>{"V n=1", "V n=1", "WATCH k=1.5 cid=shop", "WATCH k=1.5 cid=shop"}));

    // With no back end added, the calls simply have nobody to go to.
    MultiAnalyticsImpl none;
    none.TrackBuy("coin");
    none.TrackCustomEvent("X", StringMap{{"a", "b"}});
}

TEST(AnalyticsImplTest, BeaconSendsNothingUntilItsDependenciesAnswer) {
    auto sdk = std::make_shared<platform::analytics::LocalCollectionSdk>();
    platform::analytics::CollectionSdk::Install(sdk);
    BeaconImpl beacon;
    beacon.Init();
    beacon.TrackLogin("u1", "7");
    EXPECT_TRUE(sdk->received().empty());

    // The answer to Init() arrives through the main-thread queue, so the beacon becomes ready
    // here. The login of "u1" is missing from the list below: early events are dropped, not sent
    // later.
    platform::MainThreadQueue::Shared().Drain();
    ASSERT_TRUE(beacon.isInitialized());
    EXPECT_TRUE(sdk->collecting());
    beacon.TrackLogin("u2");
    beacon.TrackView("title", "menu");
    EXPECT_EQ(sdk->received(), (std::vector<std::string>{"property platform=", "event LOGIN user_id=u2",
                                                         "screen title/menu", "event PAGE_VIEW cid=title extra=menu"}));
    platform::analytics::CollectionSdk::Install(nullptr);
}
