/*
 * Checks the boss on a real board: how often it acts, how its shields and life bar follow its
 * life, and how it dies. The tests drive the boss directly with shots, hits and life values. They
 * read the results from its action listener, its sprites and the death callback. The bar and the
 * death need frames to run before they can be checked, while the shields are read right after the
 * life is updated.
 */
#include <set>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/data/DObstacleBehavior.h"

namespace {

class VObstacleTest : public BoardTest {
protected:
    /// The index of the one shield shown, -1 for none.
    static int ShownShield(const VObstacle& boss) {
        // A second visible shield turns the result into -2, which no case expects, so two shields
        // shown together fail just as a wrong one does.
        int shown = -1;
        for (std::size_t i = 0; i < boss.sprShields.size(); ++i)
            if (boss.sprShields[i]->activeSelf())
                shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

TEST_F(VObstacleTest, ItActsEveryFewCountedShotsWhileAlive) {
    VObstacle& boss = Boss(ObstacleType::BossNormal, 5);
    std::vector<int> amounts;
    std::vector<int> atShot;
    int shot = 0;
    boss.onObstacleAction().Add(
        engine::Callback<const DObstacleBehavior&, int>([&](const DObstacleBehavior&, int amount) {
            amounts.push_back(amount);
            atShot.push_back(shot);
        }));
    // The numbers are the interval, the smallest and the largest amount: every second shot, 1 to 3
    // pieces. So 200 shots give 100 actions, at shots 2, 4, 6 and so on.
    DObstacleBehavior every2(ObstacleBehaviorType::Spawn, 2, 1, 3);
    boss.SetBehavior(&every2);
    // The listener captures the loop counter by reference, so each action records the shot that
    // caused it.
    for (shot = 1; shot <= 200; ++shot)
        boss.IncrTurn(1);
    EXPECT_EQ(atShot.size(), 100u);
    EXPECT_EQ(atShot[0], 2);
    EXPECT_EQ(atShot[1], 4);
    EXPECT_EQ(std::set<int>(amounts.begin(), amounts.end()), (std::set<int>{1, 2, 3}));

    // Equal bounds make the amount exact, and an interval of 1 makes the very next shot act.
    DObstacleBehavior fixed(ObstacleBehaviorType::Freeze, 1, 2, 2);
    boss.SetBehavior(&fixed);
    amounts.clear();
    boss.IncrTurn(1);
    EXPECT_EQ(amounts, std::vector<int>{2});
    boss.IncrLife(-5, {});
    boss.IncrTurn(1);
    EXPECT_EQ(amounts.size(), 1u) << "a dead boss no longer acts";

    boss.Release();
    EXPECT_TRUE(boss.onObstacleAction().empty()) << "released, it keeps no listener";
}

TEST_F(VObstacleTest, ShieldsAndBarShowWhatIsLeft) {
    VObstacle& boss = Boss(ObstacleType::BossNormal, 10);
    ASSERT_EQ(boss.sprShields.size(), 3u);
    struct Case {
        int life, shield;
    };
    // Three shields over ten: round(f x 3) - 1, halves to even.
    for (Case c : {Case{10, 2}, Case{8, 1}, Case{5, 1}, Case{4, 0}, Case{1, 0}, Case{0, -1}}) {
        boss.life = c.life;
        boss.UpdateLife();
        EXPECT_EQ(ShownShield(boss), c.shield) << c.life;
    }
    boss.SetLife(10);
    EXPECT_EQ(boss.sprProgressBar->size.x, boss.sprProgressBarSize.x);
    boss.IncrLife(-5, {});
    EXPECT_NEAR(boss.progressSize().x, boss.sprProgressBarSize.x / 2, 1e-5f);
    EXPECT_EQ(boss.sprProgressBar->size.x, boss.sprProgressBarSize.x) << "the bar shrinks over time";
    Frames(20);
    EXPECT_NEAR(boss.sprProgressBar->size.x, boss.sprProgressBarSize.x / 2, 1e-4f);
    EXPECT_EQ(boss.sprProgressBar->size.y, boss.sprProgressBarSize.y);

    // Zero of zero has no ratio: a plain float division would give NaN, so both the shield and the
    // bar width need a defined result here.
    boss.SetLife(0);
    EXPECT_EQ(ShownShield(boss), -1) << "a life of 0 of 0 shows no shield and an empty bar";
    Frames(20);
    EXPECT_EQ(boss.sprProgressBar->size.x, 0);
}

TEST_F(VObstacleTest, AHitPlaysItsClipAndTheLastHitDiesOnce) {
    VObstacle& boss = Boss(ObstacleType::BossBig, 2);
    int died = 0;
    auto onDeath = engine::Callback<>([&] {
        ++died;
        EXPECT_FALSE(boss.object().activeSelf()) << "hidden before the callback";
    });
    boss.IncrLife(-1, onDeath);
    // A second of frames lets the hit's clip finish, so a death callback wrongly tied to its end
    // would show up.
    Frames(60);
    EXPECT_EQ(died, 0) << "a hit that leaves life calls nothing";
    EXPECT_TRUE(boss.object().activeSelf());
    boss.IncrLife(-1, onDeath);
    EXPECT_EQ(boss.life, 0);
    Frames(60);
    EXPECT_EQ(died, 1);
    boss.IncrLife(-1, onDeath);
    Frames(60);
    EXPECT_EQ(died, 1) << "a dead boss dies no more";
    EXPECT_EQ(boss.life, 0);
}

}  // namespace
