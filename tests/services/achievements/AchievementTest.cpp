/*
 * Tests achievement counters from their stored text up to the unlocking of achievements.
 * AchieveItems says which category, action and name combinations are counted, AchieveStore holds
 * the counters by item hash, and AchieveSettings holds the conditions on them. AchieveControl
 * joins the three: a Set or Incr finds the matching items, changes their counters and, if asked to
 * check, returns the newly unlocked ids. These objects are shared across tests, so a test first
 * sets the items and settings and then loads the counters.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "services/ServicesFixture.h"
#include "services/achievements/AchieveControl.h"
#include "services/achievements/AchieveItems.h"
#include "services/achievements/AchieveSettings.h"
#include "services/achievements/AchieveStore.h"
#include "services/achievements/AchieveUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

using namespace Tavik;
using namespace Tavik::Achievement;

namespace {

const int visit = AchieveUtil::MakeAchieveItemHash("visit_daily");

/// Tracks the given items and achievements; counters start from `stored`.
class AchievementTest : public ServicesTest {
protected:
    // Replaces the shared tables outright, so nothing tracked by an earlier test remains.
    // PrepareTable() must follow the new settings, as it works on the list just assigned.
    void Track(std::vector<AchieveItem> items, std::vector<AchieveSetting> settings = {}) {
        AchieveItems::instance().items = std::move(items);
        AchieveSettings::instance().items = std::move(settings);
        AchieveSettings::instance().PrepareTable();
    }
    // The text is stored before Init(), which loads the counters from it; the default empty text
    // starts with no counters.
    AchieveControl& Control(const std::string& stored = "") {
        EncryptedPrefStore::SetString(AchieveStore::ACHIEVE_STORE, stored);
        auto& control = AchieveControl::instance();
        control.Init();
        return control;
    }
    static AchieveProperty AtLeast(int itemId, int target) {
        return {itemId, AchieveCondition::GreaterOrEquals, target};
    }
};

}  // namespace

TEST(AchieveUtilTest, TheItemHashIsTheOneStoredKeysDependOn) {
    // The hashes are keys in saved data. A changed result would leave existing counters under keys
    // that no lookup finds, so these numbers must stay as they are.
    EXPECT_EQ(AchieveUtil::StringHash(""), 371857150);
    EXPECT_EQ(AchieveUtil::StringHash("abc"), 1099313834);
    EXPECT_EQ(AchieveUtil::StringHash("visit_daily"), 22319507);
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("visit_daily", "", ""), 22319507);
    EXPECT_EQ(AchieveUtil::MakeAchieveItemHash("c", "a", "n"),
              AchieveUtil::StringHash("c") ^ AchieveUtil::StringHash("a") ^ AchieveUtil::StringHash("n"));
    // The explicit length 5 keeps the zero byte and "cd" in the string; the hash still stops at
    // the zero byte.
    EXPECT_EQ(AchieveUtil::StringHash(std::string("ab\0cd", 5)), AchieveUtil::StringHash("ab"));
}

TEST_F(AchievementTest, StoredCountersLoadAndAreRewrittenInTheirOrder) {
    Track({AchieveItem(1, "visit_daily")});
    // Each piece is "|hash:count". Hash 5 belongs to no tracked item, yet its counter is loaded,
    // kept and written back in place, while the new key 77 goes to the end.
    auto& control = Control("|22319507:3|5:-2");
    EXPECT_EQ(control.Get("visit_daily", "", ""), 3);
    EXPECT_EQ(control.GetByHash(5), -2);
    control.Set("visit_daily", "", "", false, 4);
    control.Set(77, 1);
    EXPECT_EQ(EncryptedPrefStore::GetString(AchieveStore::ACHIEVE_STORE), "|22319507:3|5:-2") << "not before a flush";
    control.Flush();
    EXPECT_EQ(EncryptedPrefStore::GetString(AchieveStore::ACHIEVE_STORE), "|22319507:4|5:-2|77:1");
}

TEST_F(AchievementTest, AnUntrackedCategoryReadsAsMinusOne) {
    Track({});
    EXPECT_EQ(Control("|22319507:3").Get("visit_daily", "", ""), -1);
    EXPECT_FALSE(AchieveControl::instance().Set("visit_daily", "", "", false, 5, false));
    // The counter itself is still loaded and can be read by hash; just the lookup by category
    // needs a tracked item.
    EXPECT_EQ(AchieveStore::Get(visit), 3) << "nothing changed";
}

TEST_F(AchievementTest, MalformedStoredPiecesAreSkipped) {
    // The long text mixes one good piece with a non-numeric key, a missing count, a missing key, a
    // third field and a non-numeric count. A missing leading bar or a doubled one does no harm,
    // and ToText() writes the regular form.
    for (const char* stored : {"", "|", "||22319507:3", "22319507:3|", "|x:1|22319507:3|7:|:4|9:1:2|8:z"}) {
        Control(stored);
        EXPECT_EQ(AchieveStore::ToText(),
                  std::string(stored).empty() || std::string(stored) == "|" ? "" : "|22319507:3")
            << stored;
    }
}

TEST_F(AchievementTest, ATripleReachesEveryTrackedItemThatCoversIt) {
    Track({AchieveItem(1, "kill", "bomb"), AchieveItem(2, "kill")});
    auto& control = Control();
    // Without matchAll, an item covers the triple if the parts it names agree, so both items
    // become 5. The Incr below names just the category, which item 1 doesn't cover: item 2 goes to
    // 7 and item 1 stays at 5.
    control.Set("kill", "bomb", "boss", false, 5);
    EXPECT_EQ(AchieveStore::Get(AchieveUtil::MakeAchieveItemHash("kill", "bomb")), 5);
    EXPECT_EQ(AchieveStore::Get(AchieveUtil::MakeAchieveItemHash("kill")), 5);
    control.Incr("kill", "", "", false, 2);
    EXPECT_EQ(control.Get("kill", "bomb", "boss"), 5) << "the most specific item answers";
    EXPECT_EQ(control.Get("kill", "missile", ""), 7) << "only the category covers it";
    EXPECT_EQ(control.Get(2), 7);

    LogCapture log;
    EXPECT_EQ(control.Get("kill", "bomb", "boss", true), -1);
    // With matchAll no item equals the full triple. Because a check was requested, the result
    // still holds a list, an empty one, unlike the Set without a check, which returns no value.
    const auto result = control.Set("kill", "bomb", "boss", true, 9, true);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->empty());
    EXPECT_EQ(log.At(engine::LogLevel::Error).back(),
              "[TAVIK::AchieveControl] Set:: hashes.Count=0 , category=kill , action=bomb , name=boss , matchAll=True");
    EXPECT_EQ(control.Get("kill", "bomb", ""), 5) << "nothing changed";
}

TEST_F(AchievementTest, NewlyUnlockedAchievementsAreReportedOnce) {
    Track({AchieveItem(1, "kill", "bomb"), AchieveItem(2, "kill"), AchieveItem(3, "visit_daily")},
          {AchieveSetting(10, {AtLeast(1, 3)}, 100), AchieveSetting(11, {}, 101),
           AchieveSetting(12, {AtLeast(2, 3), AtLeast(3, 1)}, 102), AchieveSetting(13, {AtLeast(99, 0)}, 103)});
    auto& control = Control();
    EXPECT_EQ(control.unlocked(), std::vector<int>{11}) << "no conditions: unlocked from the start";

    // This raises items 1 and 2 to 3. Achievement 10 is complete, but 12 also needs a daily visit,
    // which the Incr below supplies.
    EXPECT_EQ(control.Set("kill", "bomb", "", false, 3, true), std::vector<int>{10}) << "once, after the first item";
    EXPECT_EQ(EncryptedPrefStore::GetString(AchieveStore::ACHIEVE_STORE), AchieveStore::ToText()) << "flushed";
    EXPECT_EQ(control.Incr("visit_daily", "", "", false, 1, true), std::vector<int>{12});
    EXPECT_EQ(control.GetNewUnlockedAchieveIds(), std::vector<int>{});
    // Besides returning no value, this puts item 2 back to 0. That is why 12 shows up as locked
    // again at the end, although its reward can still be looked up.
    EXPECT_FALSE(control.Set("kill", "", "", false, 0)) << "nothing without a check";

    EXPECT_EQ(control.GetReward(12), 102);
    EXPECT_EQ(control.GetReward(404), 0);
    // A counter of 0 would satisfy the target of 0, so it is the unknown item 99 that keeps 13
    // locked.
    EXPECT_FALSE(AchieveSettings::instance()[13]->isUnlocked()) << "a condition on an unknown item is not met";
    EXPECT_EQ(AchieveSettings::instance().ids(), (std::vector<int>{10, 11, 12, 13}));
    // The total is the sum of the targets, 3 + 1.
    EXPECT_EQ(AchieveSettings::instance()[12]->total(), 4);
    EXPECT_EQ(AchieveSettings::instance().GetLockedAchieveIds(), (std::vector<int>{12, 13}));
}

TEST(AchievementStoreTest, ProgressIsKeptInTheDataFolderAcrossRestarts) {
    TempFolder folder;
    UseTestCipher();
    AchieveItems::instance().items = {AchieveItem(1, "visit_daily")};
    {
        platform::Prefs prefs(folder.path());
        platform::Prefs::Install(&prefs);
        AchieveStore::Load();
        AchieveStore::Set(visit, 6);
        // Flush() moves the counters into the preferences and Commit() writes those to the folder;
        // both are needed. The preferences are uninstalled before the block destroys them, so no
        // pointer to them is left behind.
        AchieveStore::Flush();
        ASSERT_TRUE(prefs.Commit());
        platform::Prefs::Install(nullptr);
    }
    // Emptying the counters in memory means the 6 read below can come from nowhere but the folder.
    AchieveStore::Clear();
    platform::Prefs reopened(folder.path());
    platform::Prefs::Install(&reopened);
    AchieveStore::Init();
    EXPECT_EQ(AchieveStore::Get(visit), 6);
    platform::Prefs::Install(nullptr);
}

TEST(AchieveContentTest, TheContentTracksTheDailyVisit) {
    engine::Resources::SetRoot(GORPY_CONTENT_DIR);
    const AchieveItem* item = AchieveItems::instance().GetByHash(visit);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->category, "visit_daily");
    EXPECT_EQ(item->hash, AchieveUtil::MakeAchieveItemHash(item->category, item->action, item->name));
}
