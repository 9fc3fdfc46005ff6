/*
 * Checks the text records that describe a stage and how they turn into objects and positions.
 * DStage::Create splits a record into missions, spiral measures, counts, units and an obstacle;
 * ToString writes it back, and MakePositions lays the pieces out in rings. DLevel keeps the raw
 * texts and parses a stage when it is first requested. Faulty stage records must raise
 * invalid_argument, so callers can tell them from a wrong stage number.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "game/data/DLevel.h"
#include "game/data/DStage.h"

namespace {

// Fields are split by '|', then by ',' or ':'. In order they are missions, boss flag, ball type,
// spiral measures, piece count, blocked positions, balls to generate per grade, placed units,
// usable grades, obstacle, obstacle behaviour and spawn sequences.
constexpr const char* bossStage =
    "101:1|1|1|1.100,0.500,0.050,90.000,0.070|10||3,3,2,0,0,0,0|0,0,0,0,0|1,1,1,0,0,0,0|1:1:10|0:0:0:0,,||";

TEST(DStage, ParsesARecordAndPrintsItBackUnchanged) {
    DStage s = DStage::Create(bossStage);
    ASSERT_EQ(s.missions.size(), 1u);
    EXPECT_EQ(s.missions[0].type, MissionType::Boss);
    EXPECT_EQ(s.missions[0].amount, 1);
    EXPECT_TRUE(s.isBossMode);
    EXPECT_EQ(s.ballType, UnitBallType::Ball);
    EXPECT_FLOAT_EQ(s.spiralCenterRadius, 1.1f);
    EXPECT_EQ(s.initialUnitCount, 10);
    EXPECT_TRUE(s.blockedPositions.empty());
    // Grades count from 1, and the list 3,3,2 gives 3 + 3 + 2 = 8.
    EXPECT_EQ(s.GenBall(1) + s.GenBall(2) + s.GenBall(3), 8);
    EXPECT_TRUE(s.UseBall(3));
    EXPECT_FALSE(s.UseBall(4));
    ASSERT_TRUE(s.obstacle);
    EXPECT_EQ(s.obstacle->type, ObstacleType::BossNormal);
    EXPECT_EQ(s.obstacle->life, 10);
    EXPECT_EQ(s.obstacleBehavior.type, ObstacleBehaviorType::None);
    EXPECT_TRUE(s.obstacleBehavior.targets.empty());
    EXPECT_TRUE(s.units.empty());
    EXPECT_TRUE(s.unitSpawnSequences.empty());
    // Compared as exact text, so the three decimals and the empty fields must survive the round
    // trip.
    EXPECT_EQ(s.ToString(), bossStage);
}

TEST(DStage, ReadsBlockedPositionsUnitsSequencesAndBehaviours) {
    DStage s = DStage::Create(
        "301:5|0|2|1.100,0.500,0.050,90.000,0.070|10|2,5|1,1,1,0,0,0,0|1,0,0,1,0|1,1,1,0,0,0,0|1:1:3|"
        "1:3:1:2,1:5,2:4|0:6:1:1|1:3,1:5");
    EXPECT_EQ(s.blockedPositionCount(), 2);
    EXPECT_EQ(s.ballType, UnitBallType::Coin);
    // Blocked positions are added to the piece count: 10 pieces and 2 blocked make 12 positions.
    EXPECT_EQ(DStage::MakePositions({0, 0}, s).size(), 12u);
    ASSERT_EQ(s.units.size(), 1u);
    EXPECT_EQ(s.units[0].type, UnitType::Minion);
    EXPECT_EQ(s.units[0].behavior, UnitBehaviorType::Anchor);
    EXPECT_EQ(DStage::GetPlacedUnits(s, UnitType::Minion, 99), 1);
    ASSERT_EQ(s.unitSpawnSequences.size(), 2u);
    EXPECT_EQ(s.unitSpawnSequences[1].shape, 5);
    const auto& b = s.obstacleBehavior;
    // The behaviour text 1:3:1:2,1:5,2:4 splits at the commas first. The first part starts with
    // type 1 and turn 3, the second lists the targets 1 and 5, and the third their shapes 2 and 4.
    EXPECT_EQ(b.type, ObstacleBehaviorType::Spawn);
    EXPECT_EQ(b.turn, 3);
    EXPECT_EQ(b.targets, (std::vector<UnitType>{UnitType::Ball, UnitType::Stone}));
    EXPECT_EQ(b.shapes, (std::vector<int>{2, 4}));
    EXPECT_EQ(b.ToString(), "1:3:1:2,1:5,2:4");
}

TEST(DStage, RefusesFaultyRecords) {
    const char* bad[] = {
        "",                                                                                        // nothing
        "101:1|1|1|1.1,0.5,0.05,90,0.07|10||3,3,2,0,0,0,0|0,0,0,0,0|1,1,1,0,0,0,0|",               // too few fields
        "|1|1|1.1,0.5,0.05,90,0.07|10||3,3,2,0,0,0,0|0,0,0,0,0|1,1,1,0,0,0,0|1:1:10|0:0:0:0,,||",  // no mission
        "101:1|1|1|1.1,0.5,0.05,90,0.07|ten||3,3,2,0,0,0,0|0,0,0,0,0|1,1,1,0,0,0,0|1:1:10|0:0:0:0,,||",
        "101:1|1|1|1.1,0.5,0.05,90,0.07|10||3,3|0,0,0,0,0|1,1,1,0,0,0,0|1:1:10|0:0:0:0,,||",      // short list
        "101:1|1|1|1.1,0.5,0.05,90,0.07|10||3,3,2,0,0,0,0|0,0,0,0,0|1,1,1,0,0,0,0||0:0:0:0,,||",  // no boss
    };
    for (const char* text : bad)
        EXPECT_THROW(DStage::Create(text), std::invalid_argument) << text;
    // The smaller records answer a faulty text with an empty result instead of an exception, so
    // callers must test what they get.
    EXPECT_FALSE(DObstacle::Create("X:1:1:3"));
    EXPECT_FALSE(DUnit::Create("B:0:1:1:0"));
}

TEST(DStage, LaysOutRingsAroundTheCentre) {
    DStage s = DStage::CreateDefault();
    s.initialUnitCount = 0;
    EXPECT_TRUE(DStage::MakePositions({0, 0}, s).empty());
    // 25 pieces fill the first ring with 9 and leave 16 for the second, so both radii are checked.
    s.initialUnitCount = 25;
    auto p = DStage::MakePositions({0, 0}, s);
    ASSERT_EQ(p.size(), 25u);
    EXPECT_NEAR(p[0].x, 0, 1e-5f);
    EXPECT_NEAR(p[0].y, 1.65f, 1e-5f);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(glm::length(p[i]), 1.65f, 1e-4f);
    for (int i = 9; i < 25; ++i)
        EXPECT_NEAR(glm::length(p[i]), 2.7f, 1e-4f);
    // Nine pieces stand 40 degrees apart, so half a step is 20, and 90 - 20 gives a start at 70
    // degrees. The shift keeps the second ring's first piece from standing right behind the first
    // ring's.
    EXPECT_NEAR(std::atan2(p[9].y, p[9].x) * 180 / 3.14159265f, 70, 1e-3f) << "the second ring starts half a step back";
}

TEST(DLevel, ParsesItsStagesOnceOnFirstRequest) {
    DLevel level(3, 20, {100, 200, 300}, {}, {bossStage, bossStage});
    DStage& first = level.GetStage(1);
    // The same address on a second request shows that the parsed stage is kept, so changes made
    // through the reference last as long as the level.
    EXPECT_EQ(&first, &level.GetStage(1));
    EXPECT_EQ(level.GetStage(2).initialUnitCount, 10);
    // Stage numbers run from 1 to the number of texts, so with two texts both 3 and 0 are out of
    // range.
    EXPECT_THROW(level.GetStage(3), std::out_of_range);
    EXPECT_THROW(level.GetStage(0), std::out_of_range);
}

}  // namespace
