/*
 * Runs single pieces through their life on a real board: shooting, contact, markers, freezing,
 * growing in, removal and reuse from the pool. Shots report through listeners into a Report that
 * the test reads after enough frames have run. The stepper works on the shared board list, so a
 * piece takes part in its steps only while it is in that list. Most timing checks count frames of
 * a sixtieth of a second, placed just before and just after the moment a change is due.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/pool/ObjectPool.h"
#include "game/field/TemplatePool.h"
#include "game/field/UnitBallBehavior.h"
#include "game/field/UnitKinds.h"

namespace {

/// What the first contact of a shot reported.
struct Report {
    int shooted = 0;
    int attacked = 0;
    VUnit* other = nullptr;
    VObstacle* boss = nullptr;
    // Starts at -1 in each component, so a speed of zero proves that the contact was reported and
    // not merely that nothing was written.
    glm::vec3 speedAtHit{-1};
};

class VUnitTest : public BoardTest {
protected:
    /// Shoots a ball from the shooting point at the bottom toward the centre, as the screen does.
    VUnit& Shoot(Report& report) {
        // The wheel is reset first because both the ball's place and the shot's direction are read
        // from the shooting point. The listeners keep a reference to the report, so it must stay
        // alive while the shot can still hit something.
        env->ResetWheel();
        VUnit& shot = Ball(4, glm::vec2(env->pivotShoot()->position()));
        shot.onShooted().Add(engine::Callback<VUnit&, VUnit*>([&report](VUnit& self, VUnit* other) {
            ++report.shooted;
            report.other = other;
            report.speedAtHit = self.velocity();
        }));
        shot.onAttacked().Add(engine::Callback<VUnit&, VObstacle&>([&report](VUnit&, VObstacle& boss) {
            ++report.attacked;
            report.boss = &boss;
        }));
        // The stepper holds a pointer to this list, so the shot joins in even though the stepper
        // was created earlier.
        board.emplace_back(&shot);
        shot.Shoot(env->canvas(), env->pivotShoot());
        // Negating the normalised position points from the shooting point to the origin: from (0,
        // -8, 0) the direction is (0, 1, 0). A shooting point at the origin would have no
        // direction.
        const glm::vec3 direction = -glm::normalize(env->pivotShoot()->position());
        shot.AddForce(env->GetShootForce(direction, 1), engine::ForceMode::Impulse, false, 0);
        return shot;
    }
    // Stepping needs its own object in the scene. It gets the address of the list, not a copy, so
    // tests may fill the list before or after this call.
    void Step() {
        auto& stepper = scene().CreateObject("Stepper").AddComponent<FieldStepper>();
        stepper.env = env;
        stepper.units = &board;
    }
    std::vector<engine::Ref<VUnit>> board;
};

TEST_F(VUnitTest, AShotStopsAtItsFirstContactAndTellsWhatItMet) {
    // The target lies at the centre and the other ball one unit above it. A shot from below must
    // therefore name the target, and naming the other would mean it had passed through or reported
    // too late.
    VUnit& target = Ball(2, {0, 0});
    VUnit& behind = Ball(2, {0, 1.0f});
    board = {&target, &behind};
    Step();
    Report report;
    VUnit& shot = Shoot(report);
    EXPECT_TRUE(shot.isWaitHitOther());
    Frames(90);
    EXPECT_EQ(report.shooted, 1) << "one event, however many contacts follow";
    EXPECT_EQ(report.attacked, 0);
    EXPECT_EQ(report.other, &target);
    EXPECT_EQ(report.speedAtHit, glm::vec3(0)) << "the piece stops where it hit";
    EXPECT_FALSE(shot.isWaitHitOther());
    EXPECT_GT(shot.y(), -2) << "the shot crossed the field";
}

TEST_F(VUnitTest, AShotTellsAnAttackableBossFromOneThatIsNot) {
    for (bool attackable : {true, false}) {
        SCOPED_TRACE(attackable);
        VObstacle& boss = Boss(attackable ? ObstacleType::BossNormal : ObstacleType::BossKey, 3);
        // Confirms the premise for each kind, as the expectations below depend on the kind and not
        // on the boss's life.
        ASSERT_EQ(boss.attackable(), attackable);
        board.clear();
        Step();
        Report report;
        VUnit& shot = Shoot(report);
        Frames(90);
        // A contact raises one of the two events, not both. A boss that can't be attacked counts
        // as an ordinary contact, with no other piece to name.
        EXPECT_EQ(report.attacked, attackable ? 1 : 0);
        EXPECT_EQ(report.shooted, attackable ? 0 : 1);
        EXPECT_EQ(report.boss, attackable ? &boss : nullptr);
        EXPECT_EQ(report.other, nullptr);
        // Boss and shot both go before the next pass, otherwise its shot could meet what this one
        // left on the field.
        boss.Release();
        shot.ForceRelease();
    }
}

TEST_F(VUnitTest, InitialisingGivesSerialNumbersAndAPieceReadyToPlay) {
    VUnit& a = Ball(1, {0, 0});
    VUnit& b = Ball(1, {2, 0});
    EXPECT_EQ(b.hash(), a.hash() + 1);
    EXPECT_EQ(a.ToString(), "UNIT:Ball:1");
    EXPECT_TRUE(a.isReady());
    EXPECT_TRUE(a.isEnabled());
    EXPECT_EQ(a.scoreMultiply(), 1);

    int released = 0;
    a.onReleased = engine::Callback<>([&released] { ++released; });
    // The piece is pinned by a marker and frozen as well before it is released, so that its reuse
    // below has two separate states to clear.
    a.AddBehavior(*TemplatePool::instance().SpawnUnitBehavior(UnitBehaviorType::Anchor, &a.object()));
    a.Freeze();
    a.ForceRelease();
    a.ForceRelease();
    EXPECT_EQ(released, 1) << "the release action runs once";
    EXPECT_FALSE(a.object().activeSelf());
    EXPECT_EQ(a.behavior(), UnitBehaviorType::None);

    VUnit* again = nullptr;
    // The pool may hand out other free balls first, so up to six are taken until the released one
    // comes back.
    for (int i = 0; i < 6 && again != &a; ++i)
        again = &Ball(1, {0, 0});
    ASSERT_EQ(again, &a) << "the pool hands the same object out again";
    // A reused object gets a new serial number, so a number noted before its release doesn't match
    // the piece it has become.
    EXPECT_GT(again->hash(), b.hash());
    EXPECT_FALSE(again->rigidBody->isKinematic()) << "a piece released anchored and frozen comes back movable";
}

TEST_F(VUnitTest, MarkersDecideWhetherAPieceConnectsAndMoves) {
    VUnit& ball = Ball(3, {0, 0});
    struct Case {
        UnitBehaviorType marker;
        bool connects;
        bool pinned;
    };
    // An anchor blocks joining and pins the body, a freeze marker only blocks joining, and an
    // attack marker does neither.
    for (Case c : {Case{UnitBehaviorType::Anchor, false, true}, Case{UnitBehaviorType::Freeze, false, false},
                   Case{UnitBehaviorType::Attack, true, false}}) {
        ball.AddBehavior(*TemplatePool::instance().SpawnUnitBehavior(c.marker, &ball.object()));
        EXPECT_EQ(ball.canConnect(), c.connects);
        EXPECT_EQ(ball.rigidBody->isKinematic(), c.pinned);
        // Freezing and unfreezing must bring the body back to what its marker asks for, not simply
        // make it movable.
        ball.Freeze();
        ball.Unfreeze();
        EXPECT_EQ(ball.rigidBody->isKinematic(), c.pinned) << "unfreezing keeps an anchor";
        ball.RemoveBehavior();
        EXPECT_TRUE(ball.canConnect());
        EXPECT_FALSE(ball.rigidBody->isKinematic());
    }
}

TEST_F(VUnitTest, AFrozenPieceKeepsItsMotionAsideAndResumesAtRest) {
    VUnit& ball = Ball(5, {0, 0});
    // The minimum is compared with the length of the change, not with each component: (0.3, 0.3)
    // is about 0.42 long and stays below 0.5, while (0.4, 0.4) is about 0.57 and passes.
    ball.AddVelocity(0.3f, 0.3f, 0.5f);
    Frames(1);
    EXPECT_EQ(ball.velocity(), glm::vec3(0)) << "a change no faster than the minimum is not applied";
    ball.AddVelocity(0.4f, 0.4f, 0.5f);
    Frames(1);
    EXPECT_GT(ball.vx(), 0.3f);

    ball.Freeze();
    EXPECT_FALSE(ball.isEnabled());
    EXPECT_NEAR(ball.freezedRigidBodyData()->velocity.x, 0.4f, 0.02f);
    // While the piece is frozen, forces and speeds must not reach the body. The speed set last
    // replaces whatever the force did to the saved motion, hence exactly 9.
    ball.AddForce({500, 0, 0}, engine::ForceMode::Impulse);
    ball.SetVelocity({9, 0, 0});
    EXPECT_EQ(ball.freezedRigidBodyData()->velocity.x, 9) << "only the saved motion changes";
    Frames(2);
    EXPECT_EQ(ball.velocity(), glm::vec3(0));
    ball.Unfreeze();
    // One frame is run after unfreezing, so that a motion given back to the body would be seen.
    Frames(1);
    EXPECT_EQ(ball.velocity(), glm::vec3(0)) << "the saved motion is dropped";
    EXPECT_TRUE(ball.isEnabled());
}

TEST_F(VUnitTest, TheGrowInHoldsThePieceUntilItEnds) {
    VUnit& ball = Ball(6, {0, 0});
    ball.Spawn({2, 0, 0});
    EXPECT_FALSE(ball.isReady());
    EXPECT_TRUE(ball.rigidBody->isKinematic());
    EXPECT_NEAR(ball.scale(), 0.05f, 1e-6f);
    // After 30 frames the growth is still running and after 34, about 0.57 s, it has ended. Until
    // then the body is kinematic, so physics can't push a half-grown piece.
    Frames(30);  // 0.5 s
    EXPECT_FALSE(ball.isReady());
    Frames(4);
    EXPECT_TRUE(ball.isReady());
    EXPECT_FALSE(ball.rigidBody->isKinematic());
    EXPECT_NEAR(ball.scale(), 1, 1e-5f);
    EXPECT_NEAR(ball.x(), 2, 1e-4f);
}

TEST_F(VUnitTest, RemovalFlashesThenRecyclesOnceWithItsLookBack) {
    auto& ball = static_cast<UnitBall&>(Ball(1, {0, 0}));
    auto& model = *ball.meshRenderers.front();
    // Copied before the release, because the flash changes the material and the colour is compared
    // again once the ball is back in the pool.
    const engine::Color look = model.material()->color();
    int completed = 0;
    ball.Release(engine::Callback<>([&completed] { ++completed; }));
    EXPECT_TRUE(ball.willRemove());
    EXPECT_FALSE(ball.isEnabled());
    EXPECT_FALSE(ball.canConnect());
    // 30 frames are 0.5 s and 32 are about 0.533 s, so the two checks stand on either side of the
    // 0.52 s flash.
    Frames(30);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(ball.object().activeSelf());
    Frames(2);
    EXPECT_EQ(completed, 1) << "after the 0.52 s flash";
    EXPECT_FALSE(ball.object().activeSelf());

    // A forced release during the flash recycles once, with the look restored.
    VUnit& coin = Piece(UnitType::Coin, 1, {0, 0});
    auto& sprite = *static_cast<UnitSprite&>(coin).spriteRenderers.front();
    coin.Release(engine::Callback<>([&completed] { ++completed; }));
    Frames(10);
    EXPECT_GT(sprite.material()->GetFloat("_FlashAmount"), 0);
    coin.ForceRelease();
    // 40 frames are about 0.67 s, longer than the whole flash, so a completion left pending would
    // have run by now.
    Frames(40);
    EXPECT_EQ(completed, 1) << "the flash's completion never runs after a forced release";
    EXPECT_EQ(sprite.material()->GetFloat("_FlashAmount"), 0);
    EXPECT_EQ(model.material()->color(), look);
    EXPECT_EQ(Tavik::ObjectPool::CountPooled(engine::Resources::LoadTemplate(TemplatePool::TEMPLATE_UNIT_COIN)), 5);

    // The shot items have no flash: they go at once.
    VUnit& missile = Piece(UnitType::ShootMissile, 1, {0, 0});
    // No frame runs between the release and the checks, so the completion must be called inside
    // Release itself.
    missile.Release(engine::Callback<>([&completed] { ++completed; }));
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(missile.object().activeSelf());
}

TEST_F(VUnitTest, EyesFollowTheShootingPointAsTheWheelTurns) {
    auto& ball = static_cast<UnitBall&>(Ball(3, {1.5f, 2}));
    auto& boss = static_cast<ObstacleBoss&>(Boss(ObstacleType::BossNormal, 5));
    // Without these counts the loops over the eyes could pass by having nothing to check.
    ASSERT_EQ(ball.sprEyes.size(), 2u);
    ASSERT_EQ(boss.sprEyes.size(), 2u);
    engine::Camera& cam = *engine::Camera::main();
    // The pupils are drawn looking down; a turned eye looks the way its local down points.
    auto looksAtPivot = [this](const engine::Object& eye) {
        // Turns the eye's local down into world space. A dot product above 0.999 allows an error
        // of roughly 2.5 degrees.
        const glm::vec3 seen = eye.rotation() * glm::vec3(0, -1, 0);
        const glm::vec3 toward = glm::normalize(env->pivotShoot()->position() - eye.position());
        return glm::dot(seen, toward) > 0.999f;
    };
    for (glm::vec3 aim : {glm::vec3(-6, -5, 0), glm::vec3(6, -4, 0), glm::vec3(0, -8, 0)}) {
        // Dragging the wheel moves the shooting point, and the eyes get one frame to follow. The
        // three aims lie left, right and straight below.
        env->DragWheelTo(glm::vec2(cam.WorldToScreenPoint(aim)));
        Frames(1);
        for (const auto& eye : ball.sprEyes)
            EXPECT_TRUE(looksAtPivot(*eye)) << "a ball's eye, aiming at " << aim.x << ", " << aim.y;
        for (const auto& eye : boss.sprEyes)
            EXPECT_TRUE(looksAtPivot(*eye)) << "the boss's eye, aiming at " << aim.x << ", " << aim.y;
    }
}

}  // namespace
