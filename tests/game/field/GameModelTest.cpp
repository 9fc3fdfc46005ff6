/*
 * Checks the rules of play held by GameModel: which balls connect, what a kill scores, how shots,
 * missions and bosses are counted, and how items aim. The fixture gives the player three small
 * levels and builds a model on the shared environment. Tests about missions choose a level, then a
 * stage, and then feed in kills or hits. Pieces made by the fixture are unknown to the model until
 * OnBoard lists them, so a test decides exactly what a search can find.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/GameModel.h"
#include "game/field/TemplatePool.h"
#include "game/field/UnitBallBehavior.h"

namespace {

class GameModelTest : public BoardTest {
protected:
    // The base fixture is constructed before the members, so env already exists when the model is
    // bound to it.
    GameModelTest() : model(*env) {
        // Levels of 20 shots, of no limit, and with a ball mission; each with the thresholds
        // 100, 200 and 300.
        player.Levels({DLevel(7, 20, {100, 200, 300}, {{MissionType::Boss, 1}}, {kTableStage}),
                       DLevel(8, 0, {100, 200, 300}, {{MissionType::Boss, 1}}, {kTableStage}),
                       DLevel(9, 30, {100, 200, 300}, {{MissionType::Ball2, 12}}, {kTableStage, kTableStage})});
    }

    // Builds a stage that deals only the given grades. The default's ball flags are all cleared
    // first, since otherwise they would add grades that the test did not ask for.
    static DStage Stage(std::vector<DMission> missions, std::vector<int> grades = {1, 2, 3}) {
        DStage s = DStage::CreateDefault();
        s.useBall1 = s.useBall2 = s.useBall3 = s.useBall4 = s.useBall5 = s.useBall6 = s.useBall7 = false;
        // The conditional picks the flag itself and not its value, so the assignment at its end
        // sets that flag. Grades 2, 4 and 7 set useBall2, useBall4 and useBall7; a number outside
        // 1 to 6 lands on useBall7.
        for (int g : grades)
            (g == 1   ? s.useBall1
             : g == 2 ? s.useBall2
             : g == 3 ? s.useBall3
             : g == 4 ? s.useBall4
             : g == 5 ? s.useBall5
             : g == 6 ? s.useBall6
                      : s.useBall7) = true;
        s.missions = std::move(missions);
        return s;
    }

    // Lists an existing piece with the model and returns the same piece, so creation and listing
    // fit in one expression.
    VUnit& OnBoard(VUnit& unit) {
        model.units.emplace_back(&unit);
        return unit;
    }

    GameModel model;
};

// Raw pointers let a result be compared with a literal list, by identity and in order.
std::vector<VUnit*> Pieces(const GameModel::Units& units) {
    std::vector<VUnit*> out;
    for (const auto& u : units)
        out.push_back(u.get());
    return out;
}

TEST_F(GameModelTest, ListsAndCountersExistFromConstruction) {
    EXPECT_TRUE(model.units.empty());
    EXPECT_EQ(model.killBallCount.size(), 7u);
    EXPECT_EQ(model.killUnitCount.size(), 8u);
    EXPECT_EQ(model.shootGuide, ShootGuideType::None);
    EXPECT_EQ(model.GetEarnedStar(1000), 0) << "no level yet";
    // With no level set the count is -1, the same answer that a level without a shot limit gives.
    EXPECT_EQ(model.GetRemainShootCount(), -1);
}

TEST_F(GameModelTest, ConnectedGroupsFollowTouchingBallsOfOneGrade) {
    const float reach = env->unitDistanceMax();
    // A chain A-B-C where A and C are too far apart to touch, with a fourth ball exactly at reach.
    VUnit& a = OnBoard(Ball(2, {0, 0}));
    // With a reach of about 1.3725, A-B is exactly at reach, B-C is 0.01 below it and A-C is
    // nearly twice as far. D sits exactly at reach above C but about 1.93 from B, so it can only
    // be found through C.
    VUnit& b = OnBoard(Ball(2, {reach, 0}));
    VUnit& c = OnBoard(Ball(2, {2 * reach - 0.01f, 0}));
    VUnit& d = OnBoard(Ball(2, {2 * reach - 0.01f, reach}));
    OnBoard(Ball(3, {0, 1.0f}));                    // touching, another grade
    OnBoard(Piece(UnitType::Coin, 1, {-1.0f, 0}));  // touching, another kind
    OnBoard(Ball(2, {-3 * reach, 0}));              // of the grade, too far
    EXPECT_EQ(Pieces(model.FindConnectedUnits(a)), (std::vector<VUnit*>{&b, &c, &d}))
        << "direct neighbours first, then the others as they are found";
    // From C, the direct neighbours B and D come in board order, and then A, which only B touches.
    // The starting ball is not part of its own group.
    EXPECT_EQ(Pieces(model.FindConnectedUnits(c)), (std::vector<VUnit*>{&b, &d, &a}));

    // A ball that is not ready, is being removed or may not connect neither joins nor passes on.
    struct Block {
        // The lambdas capture nothing, so they convert to plain function pointers.
        const char* what;
        void (*apply)(VUnit&);
    };
    for (Block block :
         {Block{"not ready", [](VUnit& u) { u.setIsReady(false); }},
          Block{"being removed", [](VUnit& u) { u.setWillRemove(true); }},
          Block{"iced", [](VUnit& u) {
                    u.AddBehavior(*TemplatePool::instance().SpawnUnitBehavior(UnitBehaviorType::Freeze, &u.object()));
                }}}) {
        block.apply(b);
        // B is the only link between A and the rest. With B blocked, A finds nothing and C keeps
        // just D.
        EXPECT_TRUE(model.FindConnectedUnits(a).empty()) << block.what;
        EXPECT_EQ(Pieces(model.FindConnectedUnits(c)), (std::vector<VUnit*>{&d})) << block.what;
        // Undoes all three kinds of block whichever was applied, because the same ball serves the
        // next round.
        b.setIsReady(true);
        b.setWillRemove(false);
        if (b.unitBehavior())
            b.RemoveBehavior();
    }
    // An attack mark lets a ball connect.
    b.AddBehavior(*TemplatePool::instance().SpawnUnitBehavior(UnitBehaviorType::Attack, &b.object()));
    EXPECT_EQ(model.FindConnectedUnits(a).size(), 3u);
}

TEST_F(GameModelTest, NeighbourSearchesTakeEveryKindInPlay) {
    VUnit& centre = OnBoard(Ball(1, {0, 0}));
    VUnit& stone = OnBoard(Piece(UnitType::Stone, 1, {1.5f, 0}));
    VUnit& far = OnBoard(Ball(1, {1.6f, 0}));
    VUnit& removing = OnBoard(Ball(4, {0, -1}));
    removing.setWillRemove(true);
    // The stone lies exactly at the radius of 1.5 and counts, the ball at 1.6 does not. The ball
    // at distance 1 is left out because it is being removed, and the centre piece because the
    // search starts from it.
    EXPECT_EQ(Pieces(model.FindNeighborUnits(model.units, centre, 1.5f)), (std::vector<VUnit*>{&stone}));
    // Searching from a point has no piece to leave out, so the stone at that very spot is found.
    // The other ball is 0.1 away, and the radius of 0.11 leaves room for rounding.
    EXPECT_EQ(Pieces(model.FindNeighborUnits(model.units, glm::vec3(1.5f, 0, 0), 0.11f)),
              (std::vector<VUnit*>{&stone, &far}));
}

TEST_F(GameModelTest, ScoresFollowTheKindTheGroupAndTheCombo) {
    VUnit& ball = Ball(1, {0, 0});
    VUnit& minion = Piece(UnitType::Minion, 1, {2, 0});
    VUnit& coin = Piece(UnitType::Coin, 1, {-2, 0});
    struct Case {
        VUnit* unit;
        int multiply;
        bool boss;
        int combo;
        int expected;
    };
    // The combo multiplies the score, and a combo of 0 counts like 1. Four balls give 80 at combo
    // 0 and at 1, and 80 * 3 = 240 at combo 3. A ball scored with the boss flag gives 200 at combo
    // 2.
    for (Case c : {Case{&ball, 4, false, 3, 240}, Case{&ball, 4, false, 0, 80}, Case{&ball, 4, false, 1, 80},
                   Case{&minion, 1, false, 2, 120}, Case{&coin, 5, false, 1, 30}, Case{&ball, 1, true, 2, 200}}) {
        // Starts every case from zero, so the loop below brings the combo to exactly c.combo.
        env->ResetCombo();
        for (int i = 0; i < c.combo; ++i)
            env->IncrCombo();
        // The player's score keeps growing over the cases, so only the difference is compared.
        const int before = player.state().GetScore();
        model.IncrScore(*c.unit, c.multiply, c.boss);
        EXPECT_EQ(player.state().GetScore() - before, c.expected) << c.unit->ToString() << " combo " << c.combo;
    }
    // A kind outside the known ones is worth nothing and raises no error.
    EXPECT_EQ(GameModel::BaseScore(static_cast<UnitType>(42), 3, false), 0);
}

TEST_F(GameModelTest, ShotsAndStarsFollowTheLevel) {
    model.SetLevel(7);
    EXPECT_EQ(player.state().GetScoreMax(), 300) << "the three-star threshold fills the star bar";
    // A threshold counts as reached at its exact value: 199 is still one star, 200 is two.
    for (auto [score, stars] : {std::pair{99, 0}, {100, 1}, {199, 1}, {200, 2}, {300, 3}, {5000, 3}})
        EXPECT_EQ(model.GetEarnedStar(score), stars) << score;

    model.Shoot(UnitType::ShootBomb, 1);
    model.Shoot(UnitType::ShootMissile, 1);
    EXPECT_EQ(model.levelShootCount, 0) << "items use no shot";
    for (int i = 0; i < 20; ++i)
        model.Shoot(UnitType::Ball, 1);
    EXPECT_EQ(model.GetRemainShootCount(), 0);
    EXPECT_FALSE(model.HasShootCount());
    EXPECT_TRUE(model.CheckMove());
    // Takes 5 off the 20 shots used, so 20 - 15 = 5 remain.
    model.DecrShootCount(5);
    EXPECT_EQ(model.GetRemainShootCount(), 5);
    EXPECT_TRUE(model.HasShootCount());
    EXPECT_EQ(model.stageShootCount(), 20) << "a continue gives shots back to the level only";

    // A limit of 0 means no limit: the remaining count stays at -1 after any number of shots, so
    // HasShootCount must not simply test for a positive number.
    model.SetLevel(8);
    for (int i = 0; i < 50; ++i)
        model.Shoot(UnitType::Ball, 2);
    EXPECT_EQ(model.GetRemainShootCount(), -1);
    EXPECT_TRUE(model.HasShootCount());
    EXPECT_THROW(model.SetLevel(99), std::out_of_range);
}

TEST_F(GameModelTest, StageMissionsAndTheirCounters) {
    model.SetLevel(9);
    model.SetStage(Stage({{MissionType::Ball2, 10}, {MissionType::Key, 3}}, {2, 4, 7}), 1);
    EXPECT_EQ(model.availableShapes(), (std::vector<int>{2, 4, 7}));
    EXPECT_TRUE(model.isBallMission());
    EXPECT_EQ(model.ballMissionShape(), 2);
    // The next grade is drawn at random, so fifty draws are checked against the permitted set and
    // not against a sequence.
    for (int i = 0; i < 50; ++i) {
        const int g = model.GetNextShape();
        EXPECT_TRUE(g == 2 || g == 4 || g == 7) << g;
    }
    // Each kill counts twice, for the stage's mission and for the level's. Ten kills fill the
    // stage's 10 and leave 2 of the level's 12.
    for (int i = 0; i < 10; ++i)
        model.Kill(UnitType::Ball, 2);
    model.Kill(UnitType::Key, 1);
    model.Kill(UnitType::Key, 1);
    EXPECT_FALSE(model.IsClearStage());
    model.Kill(UnitType::Key, 1);
    EXPECT_TRUE(model.IsClearStage());
    EXPECT_EQ(model.GetRemainMission(), 2) << "the level's mission counts over the level";

    // The next stage starts its own counts; the level's go on.
    model.SetStage(Stage({{MissionType::Ball2, 1}}), 2);
    EXPECT_FALSE(model.IsClearStage());
    // The eleventh ball of grade 2 in the level is the first of this stage. It clears the stage's
    // mission of 1 and leaves 1 for the level.
    model.Kill(UnitType::Ball, 2);
    EXPECT_TRUE(model.IsClearStage());
    EXPECT_EQ(model.GetRemainMission(), 1);
    EXPECT_EQ(model.killUnitCount[UnitType::Key], 3);

    model.SetStage(Stage({{static_cast<MissionType>(999), 1}}), 3);
    EXPECT_TRUE(model.IsClearStage()) << "a stage whose missions are all unknown has no test";
    EXPECT_FALSE(model.isBallMission());
    EXPECT_EQ(model.ballMissionShape(), 0);
}

TEST_F(GameModelTest, TheBossCountsMissionsDownAndDiesOnce) {
    model.SetLevel(9);
    model.SetStage(Stage({{MissionType::Key, 3}}), 1);
    // The boss comes with a life of 9, so the 3 expected below can only be the mission's count.
    model.obstacle = &Boss(ObstacleType::BossKey, 9);
    model.InitObstacle();
    EXPECT_EQ(model.obstacle->life, 3) << "a key mission's boss counts the keys";

    model.SetStage(Stage({{MissionType::Boss, 1}}), 2);
    VObstacle& boss = Boss(ObstacleType::BossNormal, 2);
    model.obstacle = &boss;
    // Needs both the stage and the obstacle in place, since the first mission decides whether the
    // boss keeps its own life or takes the mission's count.
    model.InitObstacle();
    EXPECT_EQ(boss.life, 2) << "a boss mission keeps the boss's own life";
    EXPECT_FALSE(model.IsClearStage());
    model.AttackObstacle(1);
    EXPECT_EQ(model.killBossCount, 0);
    // The second hit takes the life from 1 to 0 and counts the kill. The two after it must neither
    // take the life below 0 nor count again.
    model.AttackObstacle(1);
    model.AttackObstacle(1);
    model.AttackObstacle(1);
    EXPECT_EQ(boss.life, 0);
    EXPECT_EQ(model.killBossCount, 1) << "a boss is killed once";
    EXPECT_TRUE(model.IsClearStage());
}

TEST_F(GameModelTest, ItemsAimAlongTheirRays) {
    model.currUnit = &Ball(1, {0, -6.5f});
    VUnit& item = Piece(UnitType::ShootMissile, 1, {0, -6.5f});
    item.setIsEnabled(false);
    // Taking up an item hides the piece waiting to be shot and switches the guide; cancelling
    // below has to undo both.
    model.SetItem(ProductItemType::missile, &item);
    EXPECT_EQ(model.shootGuide, ShootGuideType::Missile);
    EXPECT_FALSE(model.currUnit->object().activeSelf());

    // Two balls in the path of all three rays of the missile are each listed once.
    VUnit& near = OnBoard(Ball(3, {0, -2}));
    VUnit& wide = OnBoard(Ball(4, {0.3f, 1}));
    OnBoard(Ball(5, {3, 0}));
    for (auto& u : model.units)
        u->object().setLocalScale(glm::vec3(2.5f));  // wide enough for the three rays
    // Half of 1.7843137 is about 0.892. The ball at x = 3 stays clear of the missile's path even
    // at the larger scale.
    const float half = env->itemMissileDistanceMax() * 0.5f;
    EXPECT_EQ(model.MarkItemMissileTargets({0, -6.5f, 0}, half), 2);
    EXPECT_EQ(Pieces(model.itemTargets), (std::vector<VUnit*>{&near, &wide}));
    EXPECT_NEAR(model.itemPosTo.y, 6.5f, 1e-5f);

    model.CancelItem();
    EXPECT_FALSE(model.isItemMode);
    EXPECT_EQ(model.shootGuide, ShootGuideType::Unit);
    EXPECT_TRUE(model.currUnit->object().activeSelf());
    EXPECT_FALSE(item.object().activeSelf()) << "a cancelled item goes back to its pool";

    // The bomb stops half a unit short of the first piece on its ray; a miss keeps the last aim.
    for (auto& u : model.units)
        u->object().setLocalScale(glm::vec3(1));
    // The bomb's target list holds what lies near the point where it stops. That point is about
    // (0, -3), so the ball at y = -2 is 1 away and inside the reach of 2.196, while the one at y =
    // 1 is about 4 away.
    EXPECT_EQ(model.MarkItemBombTargets({0, -6.5f, 0}, env->itemBombDistanceMax()), 1);
    EXPECT_EQ(Pieces(model.itemTargets), (std::vector<VUnit*>{&near}));
    const glm::vec3 aimed = model.hitItemPoint;
    // The ball's lower edge is at -2 - 0.5, and the other half unit is the gap the bomb keeps,
    // which gives -3.
    EXPECT_NEAR(aimed.y, -2 - 0.5f - 0.5f, 1e-3f);
    EXPECT_EQ(model.MarkItemBombTargets({-6.5f, 6.5f, 0}, env->itemBombDistanceMax()), 0);
    EXPECT_EQ(model.hitItemPoint, aimed);
}

TEST_F(GameModelTest, StagesChangeWithTheShooterPiecesKept) {
    model.SetLevel(9);
    model.SetStage(Stage({{MissionType::Boss, 1}}), 1);
    VUnit& kept = Ball(1, {0, -6.5f});
    VUnit& next = Ball(2, {0, -6.5f});
    VUnit& marked = OnBoard(Ball(3, {1, 1}));
    VObstacle& boss = Boss(ObstacleType::BossNormal, 3);
    model.currUnit = &kept;
    model.nextUnit = &next;
    model.obstacle = &boss;
    model.AddRemovableUnits(marked);
    // Marking the same piece twice keeps one entry, so it cannot be removed twice.
    model.AddRemovableUnits(marked);
    EXPECT_EQ(model.removableUnits.size(), 1u);

    // A stage change runs in three steps: store the old pieces, set the new stage, remove the old
    // ones. The slots for the current and next piece stay empty until the last step gives them
    // back.
    model.StoreOldUnits();
    EXPECT_FALSE(model.currUnit);
    EXPECT_TRUE(model.units.empty());
    model.SetStage(Stage({{MissionType::Ball1, 2}}), 2);
    EXPECT_TRUE(model.removableUnits.empty()) << "entering a stage drops the old lists";
    model.RemoveOldUnits();
    EXPECT_EQ(model.currUnit.get(), &kept);
    EXPECT_EQ(model.nextUnit.get(), &next);
    EXPECT_FALSE(boss.object().activeSelf()) << "the old boss is released";
    EXPECT_EQ(model.oldUnits.size(), 1u);

    // Puts the piece back on the new board, so that ClearUnits has one to release besides the
    // shooter pieces.
    model.units.emplace_back(&marked);
    model.ClearUnits();
    // The model lets go of the pieces at once, while their objects stay active until the flash has
    // run. That is why the two are checked at different times.
    EXPECT_FALSE(model.currUnit);
    Frames(40);  // balls flash before they go
    EXPECT_FALSE(kept.object().activeSelf());
    EXPECT_FALSE(marked.object().activeSelf());
}

}  // namespace
