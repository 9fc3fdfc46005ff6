#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "game/data/GameDataFixture.h"
#include "game/data/LevelSource.h"
#include "services/providers/StreamingAssetProvider.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Prefs = Tavik::EncryptedPrefStore;

namespace {

/// Serves the level table from memory: `serve(clean)` gives the bytes a read with that flag finds.
class TableProvider : public Tavik::StreamingAssetProviderImpl {
public:
    std::function<Tavik::Bytes(bool clean)> serve;
    // The clean flag of each read, in order. A clean read goes to the packaged file and the other
    // kind to the working copy, so {false, true} means that the copy was tried first and then
    // rebuilt.
    std::vector<bool> reads;

    std::optional<Tavik::Bytes> ReadBytes(std::string_view path, bool clean) override {
        EXPECT_EQ(path, "GameTable.bytes");
        reads.push_back(clean);
        return serve(clean);
    }
};

class GameTableTest : public GameDataTest {
protected:
    GameTableTest() {
        auto owned = std::make_unique<TableProvider>();
        // SetImpl takes over the ownership, so a plain pointer is kept for the tests to change
        // serve and look at reads. It is valid until the destructor removes the provider.
        provider = owned.get();
        // The lambda looks up good at each read and does not hold a copy, so a test can assign a
        // new table to it any time before the load.
        provider->serve = [this](bool) { return good; };
        Tavik::StreamingAssetProvider::SetImpl(std::move(owned));
    }
    ~GameTableTest() override { Tavik::StreamingAssetProvider::SetImpl(nullptr); }

    // Passes only if load throws a std::runtime_error with exactly this text. An exception of
    // another family, such as std::invalid_argument, is not caught here and fails the test by
    // itself.
    void Fails(std::function<void()> load) {
        try {
            load();
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Identifier failed");
        }
    }

    Tavik::Bytes good = BuildLevelTable({PlayableLevel(1), PlayableLevel(2)});
    // The damaged table has the length of the good one, so its size alone does not give it away.
    // It is declared after good because its initializer reads good.size().
    Tavik::Bytes bad = Tavik::Bytes(good.size(), 0);
    TableProvider* provider = nullptr;
};

TEST_F(GameTableTest, TheWorkingCopyIsRefreshedOnceForEachDataVersion) {
    // The cases run in order on one store. The first leaves the version unset and ends with 2
    // written, the second finds 2 and reads the working copy, and the third puts 1 back, which
    // differs from 2 and so forces a clean read.
    const struct {
        const char* when;
        std::optional<int> stored;
        std::vector<bool> reads;
    } cases[] = {
        {"a fresh install", std::nullopt, {true}},
        {"the next start", 2, {false}},
        {"a release with another data version", 1, {true}},
    };
    for (const auto& c : cases) {
        if (c.stored)
            Prefs::SetInt(GameData::FB_DATA_VERSION, *c.stored);
        provider->reads.clear();
        auto d = GameData::Load();
        EXPECT_EQ(d->levelTotal(), 2) << c.when;
        EXPECT_EQ(provider->reads, c.reads) << c.when;
        EXPECT_EQ(Prefs::GetInt(GameData::FB_DATA_VERSION), 2) << c.when;
    }
}

TEST_F(GameTableTest, ADamagedWorkingCopyIsRebuiltFromThePackagedFile) {
    Prefs::SetInt(GameData::FB_DATA_VERSION, 2);
    provider->serve = [this](bool clean) { return clean ? good : bad; };
    EXPECT_EQ(GameData::Load()->levelTotal(), 2);
    EXPECT_EQ(provider->reads, (std::vector<bool>{false, true}));
}

TEST_F(GameTableTest, AFailedRefreshKeepsTheOldVersionAndIsTriedAgain) {
    Prefs::SetInt(GameData::FB_DATA_VERSION, 1);
    provider->serve = [this](bool) { return bad; };
    Fails([] { GameData::instance(); });
    Fails([] { GameData::instance(); });
    EXPECT_EQ(provider->reads, (std::vector<bool>{true, true})) << "each attempt reads the packaged file";
    // The version must move only after a table has loaded. If 2 were stored on a failed refresh,
    // the next start would take the working copy for current and skip the packaged file.
    EXPECT_EQ(Prefs::GetInt(GameData::FB_DATA_VERSION), 1);

    // A table cut off after six bytes and an empty one have to end in the same error as a damaged
    // one, not in a read past their end.
    provider->serve = [this](bool) { return Tavik::Bytes(good.begin(), good.begin() + 6); };
    Fails([] { GameData::instance(); });
    provider->serve = [](bool) { return Tavik::Bytes{}; };
    Fails([] { GameData::instance(); });

    provider->serve = [this](bool) { return good; };
    EXPECT_EQ(GameData::instance().levelTotal(), 2);
    EXPECT_EQ(Prefs::GetInt(GameData::FB_DATA_VERSION), 2);
}

TEST_F(GameTableTest, ALevelIsBuiltFromItsEntry) {
    DLevel unlimited(2, 0, {10, 20, 30}, {{MissionType::Ball3, 4}}, {kPlayableStage, kPlayableStage});
    good = BuildLevelTable({PlayableLevel(1), unlimited, PlayableLevel(3)});
    GameData& d = GameData::instance();
    DLevel one = d.GetLevel(1);
    EXPECT_EQ(one.move, 20);
    EXPECT_EQ(one.stars, (std::vector<int>{100, 200, 300}));
    ASSERT_EQ(one.mission.size(), 2u);
    EXPECT_EQ(one.mission[0].type, MissionType::Boss);
    EXPECT_EQ(one.mission[0].amount, 1);
    EXPECT_EQ(one.mission[1].type, MissionType::Key);
    EXPECT_EQ(one.mission[1].amount, 2);
    DLevel two = d.GetLevel(2);
    EXPECT_EQ(two.move, 0) << "unlimited shots";
    EXPECT_EQ(two.stageCount(), 2);
    EXPECT_EQ(d.GetLevel(3).level, 3);
    // Levels are numbered from 1, so with three levels both 0 and 4 are outside the table.
    EXPECT_THROW(d.GetLevel(0), std::out_of_range);
    EXPECT_THROW(d.GetLevel(4), std::out_of_range);
}

TEST_F(GameTableTest, ALevelThatCannotBePlayedIsAnError) {
    // Gives a copy of the playable stage with the first match of one piece of text replaced, so
    // each case spoils a single thing. The text has to occur in the record: otherwise find returns
    // npos and replace throws.
    auto stage = [](std::string_view from, std::string_view to) {
        std::string s = kPlayableStage;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const struct {
        DLevel level;
        const char* message;
    } cases[] = {
        {DLevel(1, 20, {100, 200}, {{MissionType::Boss, 1}}, {kPlayableStage}), "three star thresholds"},
        {DLevel(1, 20, {100, 200, 300}, {{MissionType::Boss, 1}}, {kPlayableStage, stage("|1,1,1,0,", "|0,0,0,0,")}),
         "level 1, stage 2: no ball grade is in use"},
        {DLevel(1, 20, {100, 200, 300}, {{MissionType::Boss, 1}}, {stage("101:1|", "309:1|")}),
         "level 1, stage 1: mission 309"},
        {DLevel(1, 20, {100, 200, 300}, {{MissionType::Boss, 1}},
                {stage("|1:1:10|0:0:0:0,,||", "|1:1:10|0:0:0:0,,|3:1:8:0|")}),
         "level 1, stage 1: a ball of grade 8"},
        {DLevel(1, 20, {100, 200, 300}, {{MissionType::Boss, 1}}, {stage("1.100,0.500,0.050", "1.100,0.000,0.000")}),
         "level 1, stage 1: "},
        {DLevel(1, 20, {100, 200, 300}, {{MissionType::Boss, 1}}, {"101:1|1"}), "level 1, stage 1: "},
    };
    for (const auto& c : cases) {
        good = BuildLevelTable({c.level});
        // Each case loads a new GameData, since the shared instance would keep the table of the
        // first case. The load stands outside the try block because it has to succeed: only
        // GetLevel may refuse the level.
        auto d = GameData::Load();
        try {
            d->GetLevel(1);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(GameTableTest, EveryShippedLevelCanBePlayed) {
    std::vector<DLevel> levels;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(GORPY_CONTENT_DIR) / "levels"))
        if (file.path().extension() == ".yaml")
            levels.push_back(LevelSource::Compile(LevelSource::Read(file.path(), file.path().filename().string())));
    // Without this check an empty folder would pass, as both totals would be 0 and the loop below
    // would have no level to try.
    ASSERT_FALSE(levels.empty());
    good = BuildLevelTable(levels);
    GameData& d = GameData::instance();
    ASSERT_EQ(d.levelTotal(), static_cast<int>(levels.size()));
    for (int id = 1; id <= d.levelTotal(); ++id)
        EXPECT_NO_THROW(d.GetLevel(id)) << "level " << id;
}

}  // namespace
