// The shipped levels against the pieces and bosses of the content: the first five levels, on which
// the game's tests play, show the whole cast, and every boss mission can be met.
#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/data/LevelSource.h"

namespace {

// Reads and compiles every shipped level before each test, so a file that fails to load fails all
// the tests here.
class ShippedLevelsTest : public BoardTest {
protected:
    ShippedLevelsTest() {
        std::vector<std::filesystem::path> files;
        for (const auto& file :
             std::filesystem::directory_iterator(std::filesystem::path(GORPY_CONTENT_DIR) / "levels"))
            if (file.path().extension() == ".yaml")
                files.push_back(file.path());
        // A directory is listed in no fixed order. Sorting puts level n at index n - 1, provided
        // the file names sort in level order as text: an unpadded 10 would come before 2.
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
            levels.push_back(LevelSource::Compile(LevelSource::Read(file, file.filename().string())));
    }

    /// The piece kinds that a stage deals: its opening, its placed pieces and its boss's spawns.
    static std::set<UnitType> Kinds(const DStage& s) {
        std::set<UnitType> kinds;
        for (int g = 1; g <= 7; ++g)
            if (s.UseBall(g))
                kinds.insert(UnitType::Ball);
        // Pairs each opening count with its kind. A count of 0 means that the stage does not deal
        // that kind.
        const std::pair<int, UnitType> opening[] = {{s.genCoin, UnitType::Coin},
                                                    {s.genKey, UnitType::Key},
                                                    {s.genBomb, UnitType::Bomb},
                                                    {s.genMinion, UnitType::Minion},
                                                    {s.genStone, UnitType::Stone}};
        for (const auto& [count, kind] : opening)
            if (count > 0)
                kinds.insert(kind);
        for (const auto& u : s.units)
            kinds.insert(u.type);
        // The targets only name spawned pieces when the boss's action is Spawn; under another
        // action they must not count as dealt.
        if (s.obstacleBehavior.type == ObstacleBehaviorType::Spawn)
            kinds.insert(s.obstacleBehavior.targets.begin(), s.obstacleBehavior.targets.end());
        return kinds;
    }

    std::vector<DLevel> levels;
};

TEST_F(ShippedLevelsTest, TheFirstFiveLevelsShowEveryPieceMarkerBossActionAndMission) {
    // Stops the test here, since the loop below indexes the first five entries without checking.
    ASSERT_GE(levels.size(), 5u);
    std::set<UnitType> kinds;
    std::set<UnitBehaviorType> markers;
    std::set<ObstacleType> bosses;
    std::set<ObstacleBehaviorType> actions;
    std::set<MissionType> missions;
    for (int id = 1; id <= 5; ++id) {
        DLevel& level = levels[static_cast<std::size_t>(id - 1)];
        // Stages are numbered from 1, like levels, so the last one is included.
        for (int s = 1; s <= level.stageCount(); ++s) {
            const DStage& stage = level.GetStage(s);
            const auto dealt = Kinds(stage);
            kinds.insert(dealt.begin(), dealt.end());
            for (const auto& u : stage.units)
                markers.insert(u.behavior);
            // A freeze marker need not be placed with a piece: a boss that freezes brings it into
            // play as well.
            if (stage.obstacleBehavior.type == ObstacleBehaviorType::Freeze)
                markers.insert(UnitBehaviorType::Freeze);
            // A stage without an obstacle is recorded as None, which no check below asks for.
            bosses.insert(stage.obstacle ? stage.obstacle->type : ObstacleType::None);
            actions.insert(stage.obstacleBehavior.type);
            for (const auto& m : stage.missions)
                missions.insert(m.type);
        }
    }
    // The item kinds ShootBomb and ShootMissile are not asked for, because they are not dealt by a
    // stage.
    for (UnitType kind :
         {UnitType::Ball, UnitType::Coin, UnitType::Key, UnitType::Bomb, UnitType::Stone, UnitType::Minion})
        EXPECT_TRUE(kinds.count(kind)) << "piece " << static_cast<int>(kind);
    for (UnitBehaviorType marker : {UnitBehaviorType::Anchor, UnitBehaviorType::Freeze, UnitBehaviorType::Attack})
        EXPECT_TRUE(markers.count(marker)) << "marker " << static_cast<int>(marker);
    for (ObstacleType boss : {ObstacleType::BossNormal, ObstacleType::BossBig, ObstacleType::BossCoin,
                              ObstacleType::BossKey, ObstacleType::BossBall})
        EXPECT_TRUE(bosses.count(boss)) << "boss " << static_cast<int>(boss);
    for (ObstacleBehaviorType action : {ObstacleBehaviorType::Spawn, ObstacleBehaviorType::Freeze})
        EXPECT_TRUE(actions.count(action)) << "action " << static_cast<int>(action);
    EXPECT_TRUE(missions.count(MissionType::Boss));
    EXPECT_TRUE(missions.count(MissionType::Key));
    // Ball missions are numbered 301 to 307 by grade, so grade 3 is mission 303.
    for (int g = 1; g <= 7; ++g)
        EXPECT_TRUE(missions.count(static_cast<MissionType>(300 + g))) << "ball mission " << g;
}

// A boss that shots cannot hurt loses life only to arriving keys, or counts down the stage's first
// mission when that is a ball or key mission; a boss mission on any other stage can never be met.
TEST_F(ShippedLevelsTest, EveryBossMissionCanBeMet) {
    for (DLevel& level : levels)
        for (int s = 1; s <= level.stageCount(); ++s) {
            const DStage& stage = level.GetStage(s);
            const bool bossMission = std::any_of(stage.missions.begin(), stage.missions.end(),
                                                 [](const DMission& m) { return m.type == MissionType::Boss; });
            if (!bossMission)
                continue;
            // Ends the test at once, as the obstacle is dereferenced on the next line.
            ASSERT_TRUE(stage.obstacle && stage.obstacle->type != ObstacleType::None);
            // Creates the real boss, because whether shots hurt it is decided by the boss's
            // template and not by the stage's data.
            VObstacle& boss = Boss(stage.obstacle->type, stage.obstacle->life, stage.obstacle->shape);
            const int first = static_cast<int>(stage.missions.front().type);
            // Only the first mission can turn the boss into a counter. A key mission listed second
            // does not help.
            const bool counter = first == static_cast<int>(MissionType::Key) || (first >= 301 && first <= 307);
            // Any one of three ways is enough. A BossCoin cannot be hurt by shots, so when the
            // boss mission comes first its stage must deal keys, from the opening, a placed piece
            // or a spawn.
            EXPECT_TRUE(boss.attackable() || counter || Kinds(stage).count(UnitType::Key))
                << "level " << level.level << ", stage " << s;
            // Gives the boss back before the next stage, so bosses do not pile up in the scene
            // over all the levels.
            boss.Release();
        }
}

}  // namespace
