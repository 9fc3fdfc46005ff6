/*
 * Drives a GameEnvironment through real scenes: where its forces come from, the distances it
 * derives, the aiming wheel, combo levels, the saved state string and the chest timer. The physics
 * tests fill a list of pieces, hand its address to a FieldStepper and then run frames, so the
 * forces act as they do in play. The other tests call the environment directly and check what it
 * returns or reports through its callbacks. Expected numbers are written out by hand, so a changed
 * constant in the content or the code shows up here.
 */
#include <cmath>
#include <random>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Gesture.h"
#include "engine/physics/Rigidbody.h"
#include "game/field/ForceEffector.h"
#include "game/field/TemplatePool.h"
#include "game/field/WidgetShootGuide.h"

namespace {

class GameEnvironmentTest : public BoardTest {
protected:
    // Stores the address of the list, not a copy, so pieces added later are seen too and the list
    // must outlive the frames that run. The tests pass the fixture's own board for that reason.
    FieldStepper& Stepper(std::vector<engine::Ref<VUnit>>& units) {
        auto& stepper = scene().CreateObject("Stepper").AddComponent<FieldStepper>();
        stepper.env = env;
        stepper.units = &units;
        return stepper;
    }
    std::vector<engine::Ref<VUnit>> board;
};

TEST_F(GameEnvironmentTest, AFieldWithoutAForceSourceFailsTheSceneLoad) {
    // The environment is the only component on its object, so it finds no force source. The error
    // has to come out of LoadSceneNow itself and not on a later frame.
    engine.SetSceneBuilder([](engine::Scene& built) { built.CreateObject("Field").AddComponent<GameEnvironment>(); });
    EXPECT_THROW(engine.LoadSceneNow("NoForce"), engine::ContentError);
}

TEST_F(GameEnvironmentTest, DistancesComeFromTheArtworkScale) {
    EXPECT_NEAR(env->unitDistanceMax(), 1.372549f, 1e-6f);
    EXPECT_NEAR(env->bombDistanceMax(), 1.7843137f, 1e-6f);
    EXPECT_NEAR(env->explodeDistanceMax(), 1.509804f, 1e-6f);
    EXPECT_NEAR(env->itemBombDistanceMax(), 2.1960785f, 1e-6f);
    EXPECT_NEAR(env->itemMissileDistanceMax(), 1.7843137f, 1e-6f);
    EXPECT_EQ(env->unitSpansEx(), (std::vector<int>{38, 32, 24, 16, 12, 6, 0, 0}));
    EXPECT_TRUE(env->isPhysicsStepEffector());
    EXPECT_EQ(std::string(env->baseEffector()->effectorType()), "[ A ]");
    // The style is the index of the first span that the gap reaches. 38 reaches span 0, 37.9 falls
    // through to 32 at index 1, 5.9 to the first zero at index 6, and only a negative gap, meaning
    // overlap, ends at the last index 7.
    for (auto [gap, style] : {std::pair{40.0f, 0}, {38.0f, 0}, {37.9f, 1}, {6.0f, 5}, {5.9f, 6}, {0.0f, 6}, {-1.0f, 7}})
        EXPECT_EQ(env->CalcJointType(gap), style) << gap;
    EXPECT_EQ(env->GetShootForce({0, 1, 0}, 1), glm::vec3(0, 100, 0));
}

TEST_F(GameEnvironmentTest, TheWheelPutsTheShootingPointTowardTheFinger) {
    engine::Camera& cam = *engine::Camera::main();
    env->ResetWheel();
    EXPECT_NEAR(env->pivotShoot()->position().y, -6.5f, 1e-5f);
    struct Case {
        glm::vec3 finger;
        glm::vec3 point;
        float wheel;
    };
    // The point sits on a circle of radius 6.5 in the finger's direction, whatever the finger's
    // distance. For (-1, -1) that is 6.5 / sqrt(2), about 4.596 on both axes. The wheel angle
    // counts counterclockwise from straight down, so lower left is 315.
    for (Case c : {Case{{0, -3, 0}, {0, -6.5f, 0}, 0}, Case{{4, 0, 0}, {6.5f, 0, 0}, 90},
                   Case{{0, 2, 0}, {0, 6.5f, 0}, 180}, Case{{-1, -1, 0}, {-4.596f, -4.596f, 0}, 315}}) {
        engine::Gesture g;
        g.position = glm::vec2(cam.WorldToScreenPoint(c.finger));
        // One gesture both starts and continues the drag, so the point has to follow from where
        // the finger is, with no travel between the two calls.
        env->InitDragWheel(g);
        env->DragWheel(g);
        const glm::vec3 p = env->pivotShoot()->position();
        EXPECT_NEAR(p.x, c.point.x, 2e-3f);
        EXPECT_NEAR(p.y, c.point.y, 2e-3f);
        EXPECT_NEAR(env->wheelAngle().z, c.wheel, 1e-3f);
    }
    EXPECT_EQ(env->shootGuide()->type(), ShootGuideType::None);

    // Grades start at 1 and the colour list at 0, so grade 3 uses entry 2.
    env->ShowCurrUnit(UnitType::Ball, 3);
    EXPECT_EQ(env->sprWheel->color, env->wheelColors[2]);
    env->ShowCurrUnit(UnitType::Bomb, 1);
    EXPECT_EQ(env->sprWheel->color, env->wheelColors[2]) << "only balls colour the wheel";
}

TEST_F(GameEnvironmentTest, TheFieldPullsPiecesInItsPlaneAndABoardComesToRest) {
    // The fixed seed repeats the same number sequence on every run, so a failing board can be
    // reproduced.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> spread(-5.5f, 5.5f);
    // Draws points in a square and keeps those inside the circle of 5.5 that are more than 1.0
    // from every piece already placed. Overlapping starts would push pieces apart and blur the
    // comparison of the spread. Rejected draws add nothing, so the loop runs until 40 fit.
    while (board.size() < 40) {
        const glm::vec2 p{spread(rng), spread(rng)};
        bool free = glm::length(p) < 5.5f;
        for (auto& u : board)
            free = free && glm::distance(glm::vec2(u->pos()), p) > 1.0f;
        if (free)
            board.emplace_back(&Ball(1 + static_cast<int>(board.size()) % 7, p));
    }
    Stepper(board);
    // Mean distance of the pieces from the centre. It has to be taken once before the frames run,
    // as the pieces move in place.
    auto spreadOf = [&] {
        float sum = 0;
        for (auto& u : board)
            sum += glm::length(glm::vec2(u->pos()));
        return sum / static_cast<float>(board.size());
    };
    const float before = spreadOf();
    Frames(60 * 8);
    EXPECT_LT(spreadOf(), before) << "pieces gather toward the centre";
    float fastest = 0;
    for (auto& u : board) {
        // Takes the fastest piece and not an average, so a single one that keeps jittering fails
        // the test.
        fastest = std::max(fastest, glm::length(u->velocity()));
        EXPECT_EQ(u->pos().z, 0) << "pieces stay in the field's plane";
        EXPECT_LT(glm::length(glm::vec2(u->pos())), 6.25f);
    }
    EXPECT_LT(fastest, 0.05f) << "the board has come to rest";
}

TEST_F(GameEnvironmentTest, APieceOutsideIsStoppedOnceAndPulledBackHard) {
    VUnit& piece = Ball(2, {7, 0});
    board.emplace_back(&piece);
    Stepper(board);
    // The piece starts outside and moves further out. A leftward speed after one step therefore
    // means that the outward 3 was cancelled first.
    piece.rigidBody->setVelocity({3, 0, 0});
    Frames(1);
    EXPECT_FALSE(piece.isInside());
    EXPECT_LT(piece.vx(), 0) << "stopped on the step it was found outside, then pulled";
    const float pulled = piece.vx();
    // If the piece were stopped on every step outside, its speed would start again from zero each
    // time and could not grow past the first step's value.
    Frames(1);
    EXPECT_LT(piece.vx(), pulled) << "not stopped again while it stays outside";
    Frames(120);
    EXPECT_TRUE(piece.isInside());
}

TEST_F(GameEnvironmentTest, UnderARepulsorAShotPieceFeelsOnlyTheOutsidePush) {
    engine::Object& other = scene().CreateObject("RepulsorField");
    // The force source goes onto the object before the environment that takes it as its base
    // effector.
    other.AddComponent<ForceRepulsor>().coordinateType = EffectorCoordinateType::XY;
    GameEnvironment& pushing = other.AddComponent<GameEnvironment>();
    ASSERT_EQ(std::string(pushing.baseEffector()->effectorType()), "[ R ]");
    VUnit& shot = Ball(1, {2, 0});
    shot.Init(UnitState::Shooted, nullptr);
    VUnit& settled = Ball(1, {-2, 0});
    VUnit& outside = Ball(1, {0, -8});
    outside.Init(UnitState::Shooted, nullptr);
    // One direct call replaces the stepper, and the frame after it turns the force into velocity.
    // The settled piece at x = -2 is pushed away from the centre, while the shot piece on the
    // other side must stay at exactly zero.
    pushing.ApplyEffectorForce({&shot, &settled, &outside});
    Frames(1);
    EXPECT_EQ(shot.velocity(), glm::vec3(0));
    EXPECT_LT(settled.vx(), 0);
    EXPECT_LT(outside.vy(), 0) << "the outside push reaches a shot piece too";
}

TEST_F(GameEnvironmentTest, CombosRaiseTheirLevelFromTheThirdMerge) {
    std::vector<int> levels;
    env->onCombo().Add(engine::Callback<int>([&](int level) { levels.push_back(level); }));
    VUnit& ball = Ball(1, {0, 0});
    // Four merges report two levels: the first two are silent, the third gives level 1 and the
    // fourth level 2. The sound follows the merge count instead, so it is already at 04.
    for (int i = 0; i < 4; ++i)
        env->IncrCombo(ball);
    EXPECT_EQ(levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(env->GetComboSFX(), "SFX_merge04");
    EXPECT_EQ(env->GetComboVFX(), 3);
    env->ResetCombo();
    EXPECT_EQ(env->GetComboSFX(), "SFX_merge01");
    // Twenty merges run past the last sound, and the name stays at 15.
    for (int i = 0; i < 20; ++i)
        env->IncrCombo();
    EXPECT_EQ(env->GetComboSFX(), "SFX_merge15");
    EXPECT_EQ(env->GetVfxCount(), 0);
}

TEST_F(GameEnvironmentTest, TheFieldStateRoundTripsWithItsShortLivedSources) {
    env->ResetWheel();
    engine::Camera::main()->object().setPosition({0.5f, -1.25f, -20});
    engine::Object* copy = TemplatePool::instance().SpawnTemplate(TemplatePool::TEMPLATE_FORCE_REPULSOR, env->canvas());
    auto& blast = *copy->GetComponent<ForceEffector>();
    env->ApplySettingToForceRepulsor(ExplosionEffectType::Level, blast, 9);
    blast.SetPos({1, 2, 0});
    env->AddEffector(blast);
    const std::string state = env->GetSerializedData();
    // The part before the semicolon opens with the camera's position. After it comes one entry for
    // the added source: its type label, its position and its settings, of which 2.400 is the
    // radius.
    EXPECT_EQ(state, "0.5:-1.25:-20:0:0:0:-1.571:0.000:0.000;[ R ]@1:2:0:2.400:70.000:0:0.600:1.000:0.500")
        << "the last level preset for a level beyond them";

    // Moves the camera away first, so the position checked below can only have come from the
    // string.
    engine::Camera::main()->object().setPosition({0, 0, -20});
    env->SetSerializedData(state, true);
    EXPECT_EQ(engine::Camera::main()->object().position(), glm::vec3(0.5f, -1.25f, -20));
    ASSERT_EQ(env->forceEffectors.size(), 3u);
    EXPECT_EQ(env->forceEffectors.back()->radius, 2.4f);
    EXPECT_EQ(env->forceEffectors.back()->object().position(), glm::vec3(1, 2, 0));
    // Too few fields must be refused before the list of sources is touched, so the count stays at
    // three.
    EXPECT_THROW(env->SetSerializedData("1:2:3;", true), std::invalid_argument);
    EXPECT_EQ(env->forceEffectors.size(), 3u);
}

TEST_F(GameEnvironmentTest, TheChestTimerAndTheLuckyTest) {
    int chests = 0;
    env->onChest().Add(engine::Callback<>([&] { ++chests; }));
    env->StartChestTime();
    EXPECT_EQ(env->chestTime(), 0) << "an unforced start leaves a stopped timer stopped";
    env->StartChestTime(true);
    // Runs 3660 frames one at a time because the timer is polled after each. Exactly one chest may
    // come, so the event must not repeat on the frames that follow it.
    for (int i = 0; i < 60 * 61; ++i) {
        Frames(1);
        env->UpdateChestTime();
    }
    EXPECT_EQ(chests, 1);
    EXPECT_FALSE(env->CanSpawnLucky(7)) << "a probability of 0 turns it off";
    VUnit& inside = Ball(1, {4, 0});
    // The border of the safe area lies between 4 and 4.8 from the centre.
    VUnit& edge = Ball(1, {4.8f, 0});
    EXPECT_TRUE(env->IsInsideSafeArea(inside));
    EXPECT_FALSE(env->IsInsideSafeArea(edge));
}

}  // namespace
