/*
 * Checks how a promotion list is fetched, cached, parsed and picked from, using lists that travel
 * in the address and are sent back by the local server. Check drives CheckData until it answers,
 * while other tests call Parse directly and skip the download. The loaded list is shared state
 * that later checks and picks read. The stored preferences hold its address and the path of its
 * cache file, which is how one day's list replaces the list of the day before.
 */
#include "platform/Files.h"
#include "services/http/HttpFixture.h"
#include "services/http/RequestUtil.h"
#include "services/promotion/PromotionControl.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace PromotionControl = Tavik::PromotionControl;
using Tavik::PromotionInfo;

class PromotionTest : public HttpTest {
protected:
    // Entries whose "a" equals this bundle id are dropped from a parsed list, so it has to be set
    // before a test parses anything.
    PromotionTest() { Tavik::EngineUtil::SetApplicationInfo({"com.example.gorpy", "Gorpy", "1.0"}); }

    /// The address of a list served by the local server, with the day in its query.
    std::string ListUrl(const std::string& json, const std::string& day) {
        // The JSON is escaped because it is part of the query. The day is in the query too, so the
        // same list on two days has two addresses and therefore two cache files.
        return server.url("/body/common-m12.json?c=" + day + "&text=" + platform::http::UrlEscape(json));
    }
    // Stays empty when no answer came before the wait gave up, so a comparison with either true or
    // false also fails on silence.
    std::optional<bool> Check(const std::string& url) {
        std::optional<bool> answer;
        PromotionControl::CheckData(url, PromotionControl::DoneCallback([&](bool ok) { answer = ok; }));
        RunUntil([&] { return answer.has_value(); });
        return answer;
    }

    const std::string twoApps = R"({"p":[{"a":"com.example.one","i":"one","n":"One","w":1,"c":"http://x/one.mp4"},)"
                                R"({"a":"com.example.two","i":"two","n":"Two","w":"1","r":2,"e":"x"}],"v":1})";
};

TEST_F(PromotionTest, ReadsEntriesAndDropsThisApp) {
    // Four entries go in and three come out, because the first is this app. The weights 0, -4 and
    // none at all become 1, and the number 5 under "d" is read as the text "5".
    const std::string json =
        R"({"p":[{"a":"com.example.gorpy","i":"self"},{"a":"com.example.one","i":"one","w":0,"d":5},)"
        R"({"a":"com.example.two","i":"two","w":-4},{"a":"com.example.three"}]})";
    EXPECT_EQ(Check(ListUrl(json, "20260101")), true);
    const auto& infos = PromotionControl::infos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].appId, "one");
    EXPECT_EQ(infos[0].appDesc, "5");
    for (const auto& info : infos)
        EXPECT_EQ(info.weight, 1);
    EXPECT_EQ(PromotionControl::Get("two")->appBundleId, "com.example.two");
    EXPECT_FALSE(PromotionControl::Get("self"));
    EXPECT_EQ(Tavik::EncryptedPrefStore::GetString(PromotionControl::PROMOTION_URL), ListUrl(json, "20260101"));

    // Loaded once per process: another address is answered at once.
    EXPECT_EQ(Check("http://127.0.0.1:1/elsewhere.json"), true);
}

// Being ready and having data are separate states. This list reads correctly but nothing is left
// of it, so it is ready, answers false and its address is not stored.
TEST_F(PromotionTest, AListOfOnlyThisAppHasNoData) {
    EXPECT_EQ(Check(ListUrl(R"({"p":[{"a":"com.example.gorpy"}]})", "20260101")), false);
    EXPECT_TRUE(PromotionControl::isReady());
    EXPECT_FALSE(PromotionControl::hasData());
    EXPECT_FALSE(PromotionControl::Get(false));
    EXPECT_FALSE(Tavik::EncryptedPrefStore::GetString(PromotionControl::PROMOTION_URL).size());
}

TEST_F(PromotionTest, BrokenListsAndEmptyAddressesGiveNoData) {
    // Each text breaks at another level: the syntax, the root type, the type of "p", a weight that
    // is not a number, and a null entry.
    for (const char* json :
         {"not json", R"([1])", R"({"p":5})", R"({"p":[{"a":"x","w":"heavy"}]})", R"({"p":[null]})"}) {
        EXPECT_FALSE(PromotionControl::Parse(std::string(json))) << json;
        EXPECT_TRUE(PromotionControl::isReady());
    }
    EXPECT_EQ(Check(""), false);
    // The parses above had left the control ready, so the check with an empty address has reset
    // it, and it did so without a request.
    EXPECT_FALSE(PromotionControl::isReady());
    EXPECT_EQ(Hits("/"), 0);
}

TEST_F(PromotionTest, TheDaysListComesFromItsCacheAndReplacesYesterdays) {
    const std::string today = ListUrl(twoApps, "20260102");
    const std::string yesterdayFile = Tavik::RequestUtil::GetCacheFilepath(ListUrl(twoApps, "20260101"));
    // Sets up what a launch on the day before would leave: its cache file and the stored path to
    // it. Once today's list has arrived, the old file is deleted and the stored path names the new
    // one.
    platform::WriteFileAtomic(yesterdayFile, "old list");
    Tavik::EncryptedPrefStore::SetString(PromotionControl::PROMOTION_CACHE, yesterdayFile);

    EXPECT_EQ(Check(today), true);
    EXPECT_EQ(Hits("/body"), 1);
    EXPECT_FALSE(std::filesystem::exists(yesterdayFile));
    EXPECT_EQ(platform::ReadFile(Tavik::RequestUtil::GetCacheFilepath(today)), twoApps);
    EXPECT_EQ(Tavik::EncryptedPrefStore::GetString(PromotionControl::PROMOTION_CACHE),
              Tavik::RequestUtil::GetCacheFilepath(today));
}

TEST_F(PromotionTest, ALaterLaunchOfTheSameDayReadsTheCacheOnly) {
    const std::string today = ListUrl(twoApps, "20260102");
    // The text is placed in the file that today's address maps to, so the check finds it there and
    // the server is not reached.
    platform::WriteFileAtomic(Tavik::RequestUtil::GetCacheFilepath(today), twoApps);
    // A stored path outside the data folder is never deleted.
    const auto outside = std::filesystem::temp_directory_path() / ("gorpy-outside-" + std::to_string(getpid()));
    platform::WriteFileAtomic(outside, "keep me");
    Tavik::EncryptedPrefStore::SetString(PromotionControl::PROMOTION_CACHE, outside.string());

    EXPECT_EQ(Check(today), true);
    EXPECT_EQ(Hits("/"), 0);
    EXPECT_EQ(PromotionControl::infos().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(outside));
    std::filesystem::remove(outside);
}

TEST_F(PromotionTest, PicksByWeightWithTheLastFavoured) {
    ASSERT_TRUE(PromotionControl::Parse(twoApps));
    int first = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i)
        first += PromotionControl::Get(false)->appId == "one" ? 1 : 0;
    // Both weights are 1, yet the first entry gets one draw in three because the last is favoured.
    // Over 6000 draws the share has a standard deviation of about 0.006, so a tolerance of 0.03 is
    // nearly five deviations and a chance failure is very unlikely.
    EXPECT_NEAR(first / static_cast<double>(draws), 1.0 / 3.0, 0.03);

    // No app is installed here: the uniform pick over the not-installed apps.
    int firstFree = 0;
    for (int i = 0; i < draws; ++i)
        firstFree += PromotionControl::Get(true)->appId == "one" ? 1 : 0;
    // This pick ignores weights and does not favour the last entry, hence one half instead of one
    // third.
    EXPECT_NEAR(firstFree / static_cast<double>(draws), 0.5, 0.03);

    EXPECT_EQ(PromotionControl::GetAll(Tavik::PromotionReward::Install)->size(), 1u);
    EXPECT_EQ(PromotionControl::GetAll(false)->front().appId, "two");
}

TEST_F(PromotionTest, HugeWeightsDoNotOverflow) {
    // The weights add up to 4294967295, about twice what a signed 32-bit total can hold. An
    // overflowed total could keep one of the two heavy entries from being drawn, so both have to
    // turn up. The entries have no "a" and are still kept under their "i".
    ASSERT_TRUE(PromotionControl::Parse(
        std::string(R"({"p":[{"i":"a","w":2147483647},{"i":"b","w":2147483647},{"i":"c","w":1}]})")));
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(PromotionControl::Get(false)->appId);
    EXPECT_TRUE(seen.contains("a"));
    EXPECT_TRUE(seen.contains("b"));
}

TEST_F(PromotionTest, MarksAreStored) {
    EXPECT_FALSE(PromotionControl::IsMarked("one"));
    PromotionControl::MarkApp("one");
    EXPECT_TRUE(PromotionControl::IsMarked("one"));
}
