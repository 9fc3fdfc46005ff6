/*
 * Takes levels from their YAML source through compilation into the binary table and back.
 * LevelSource reads and compiles a text, BuildLevelTable packs the compiled levels into bytes, and
 * LevelTable serves them by number. The tests follow that path once with good data, then feed
 * damaged bytes to the table and faulty sources to the compiler. Error texts are part of what is
 * checked, since they tell a level's author where to look.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentError.h"
#include "game/data/LevelSource.h"
#include "game/data/LevelTable.h"

namespace {

// Reads and compiles the file anew on each call, so a test may change its copy without touching
// another's.
DLevel Sample() {
    return LevelSource::Compile(
        LevelSource::Read(std::string(GORPY_TEST_DATA) + "/levels/001.yaml", "levels/001.yaml"));
}

TEST(LevelTable, RoundTripsCompiledLevelsAndFindsThemByNumber) {
    std::vector<DLevel> levels;
    // The numbers go in unsorted, so the checks by position below show that the table orders its
    // entries itself.
    for (int n : {3, 1, 2}) {
        DLevel l = Sample();
        l.level = n;
        levels.push_back(l);
    }
    LevelTable table(BuildLevelTable(levels));
    EXPECT_EQ(table.levelTotal(), 3);
    EXPECT_EQ(table.LevelNumberAt(0), 1) << "entries are sorted by number";
    EXPECT_FALSE(table.HasLevel(0));
    EXPECT_FALSE(table.HasLevel(4));
    DLevel two = table.GetLevel(2);
    EXPECT_EQ(two.move, 20);
    EXPECT_EQ(two.stars, (std::vector<int>{300, 600, 900}));
    ASSERT_EQ(two.mission.size(), 1u);
    EXPECT_EQ(two.mission[0].type, MissionType::Ball1);
    // Stages count from 1, so this is the second one.
    DStage& boss = two.GetStage(2);
    EXPECT_EQ(boss.missions[1].type, MissionType::Key);
    EXPECT_EQ(boss.obstacle->life, 5);
    EXPECT_EQ(boss.units[0].type, UnitType::Minion);
    EXPECT_EQ(boss.unitSpawnSequences.size(), 2u);
    EXPECT_THROW(table.GetLevel(9), std::out_of_range);
}

TEST(LevelTable, RefusesBytesThatAreNoLevelTable) {
    std::vector<std::uint8_t> bytes = BuildLevelTable({Sample()});
    bytes[4] = 'X';
    // Three kinds of damage: no bytes, too few bytes, and a full table with one byte replaced.
    // They must end in the same error text, which other tests compare as well.
    for (auto& wrong : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 2, 3}, bytes}) {
        try {
            LevelTable t(wrong);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Identifier failed");
        }
    }
}

TEST(LevelSource, RejectsUnwinnableStagesByLevelStageAndReason) {
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*edit)(LevelSource::Level&);
        const char* message;
    } cases[] = {
        {[](auto& l) { l.stages[0].missions[0].goal = "ball5"; }, "level 1, stage 1: a mission asks for grade 5"},
        {[](auto& l) { l.stages[1].atLeast.key = 0; }, "level 1, stage 2: a key mission needs keys"},
        {[](auto& l) { l.stages[0].atLeast.ball1 = 20; }, "level 1, stage 1: the opening needs more pieces"},
        {[](auto& l) { l.stages[1].placed[0].at = 2; }, "level 1, stage 2: a placed piece stands on blocked"},
        {[](auto& l) { l.stages[1].action.kind = "dance"; }, "'dance' is no boss action"},
        {[](auto& l) {
             // Falling scores break the rule that each star needs a higher score than the one
             // before.
             l.stars = {5, 4, 3};
         },
         "level 1: 'stars' needs three rising scores"},
        {[](auto& l) { l.stages.clear(); }, "level 1: a level needs at least one stage"},
    };
    for (const auto& c : cases) {
        // The source is read again for each case, so one edit can't add to the next.
        auto source = LevelSource::Read(std::string(GORPY_TEST_DATA) + "/levels/001.yaml", "levels/001.yaml");
        c.edit(source);
        try {
            LevelSource::Compile(source);
            ADD_FAILURE() << c.message << ": compiled";
        } catch (const LevelSource::LevelError& e) {
            // The message is searched for, not compared whole, so the error may carry more text
            // around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The sample is level 1, so the set holds levels 1 and 3 with a gap between them.
    DLevel a = Sample(), b = Sample();
    b.level = 3;
    EXPECT_THROW(LevelSource::CheckSet({a, b}), LevelSource::LevelError) << "level 2 is missing";
}

}  // namespace
