/*
 * Spawns the field's visual effects on the board and checks where they appear, how long they live
 * and whether they call back before or after they return to their pool. The tests count 60 frames
 * as a second, so an end time is bracketed: still running shortly before it, over shortly after.
 * Finished effects are read through the pointer or reference from their spawn, which relies on the
 * pool keeping the object. Popups are found through the pool's list of spawned copies, looked up
 * by template.
 */
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/pool/ObjectPool.h"
#include "game/field/CameraFieldOfViewModifier.h"
#include "game/field/HueShiftAnimator.h"
#include "game/field/ParticleBurstControl.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/VVfxParticle.h"
#include "game/field/VVfxProjectile.h"
#include "game/field/VacuumParticles.h"
#include "game/field/Vector3Extension.h"
#include "game/field/VfxUIComboShow.h"
#include "game/field/VfxUIScorePlus.h"

namespace {

class EffectsTest : public BoardTest {};

TEST_F(EffectsTest, JointBarsSitBetweenTheirBallsInTheirStyle) {
    UnitBallJoint& joint = *TemplatePool::instance().SpawnJoint(2, env->canvas());
    // The bar sits at the midpoint, (0 + -2) / 2 = -1, and the last argument becomes its x scale.
    // A link that runs toward negative x is the unrotated case.
    joint.UpdateLinks(2, 3, {0, 0, 0}, {-2, 0, 0}, 1.5f);
    EXPECT_NEAR(joint.x(), -1, 1e-5f);
    EXPECT_NEAR(joint.object().eulerAngles().z, 0, 1e-3f);
    EXPECT_EQ(joint.object().localScale(), glm::vec3(1.5f, 1, 1));
    // Styles count from 1 and `models` from 0, so style 3 shows models[2].
    EXPECT_TRUE(joint.models[2]->activeSelf());
    // Swapping the ends keeps the midpoint but turns the bar half round; the absolute value
    // accepts -180 as well as 180.
    joint.UpdateLinks(2, 3, {-2, 0, 0}, {0, 0, 0}, 1.5f);
    EXPECT_NEAR(std::fabs(joint.object().eulerAngles().z), 180, 1e-3f);

    // Style 12 is clamped to 7, the last model at index 6. The same joint is reused, so the model
    // shown before has to be switched off too.
    joint.UpdateLinks(2, 12, {0, 0, 0}, {1, 0, 0}, 1);
    EXPECT_EQ(joint.jointType(), 7) << "a style beyond the models shows the last";
    EXPECT_FALSE(joint.models[2]->activeSelf());
    EXPECT_TRUE(joint.models[6]->activeSelf());
    joint.Release(false);
    EXPECT_TRUE(joint.object().activeSelf()) << "a shown bar flashes first";
    // 32 frames are a little over half a second, enough for the flash to end and the bar to be
    // switched off.
    Frames(32);
    EXPECT_FALSE(joint.object().activeSelf());

    UnitBallJoint& hidden = *TemplatePool::instance().SpawnJoint(5, env->canvas());
    hidden.UpdateLinks(5, 0, {0, 0, 0}, {2, 0, 0}, 1);
    for (const auto& model : hidden.models)
        EXPECT_FALSE(model->activeSelf()) << "style 0 shows no bar";
    // No frame runs between the release and the check, so the bar must be inactive when Release
    // returns.
    hidden.Release(false);
    EXPECT_FALSE(hidden.object().activeSelf()) << "a bar that shows nothing goes at once";
}

TEST_F(EffectsTest, ParticlesEndAfterTheirDurationAndCallBackFirst) {
    VVfxParticle* burst = env->SpawnVfxEffect(VfxParticleType::BallExplode, {1, 2, 0}, 5);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->object().position(), glm::vec3(1, 2, 0));
    // Grades count from 1, so the burst of grade 5 takes wheelColors[4].
    EXPECT_EQ(burst->ps->startColor.min, env->wheelColors[4]) << "the ball burst takes its grade's colour";
    const float duration = burst->duration;
    EXPECT_EQ(burst->remainTime(), duration);

    bool liveAtCallback = false;
    burst->SetOnFinished(engine::Callback<>([&] { liveAtCallback = burst->IsLive(); }));
    // The cast drops a part frame, so the two checks lie on either side of the end: a duration of
    // 1 s would be checked at frame 58 and again at frame 61.
    Frames(static_cast<int>(duration * 60) - 2);
    EXPECT_TRUE(burst->IsLive());
    Frames(3);
    EXPECT_FALSE(burst->IsLive());
    EXPECT_TRUE(liveAtCallback) << "a particle calls back before it goes back to its pool";

    for (int type = 0; type <= 10; ++type)
        EXPECT_NE(env->SpawnVfxEffect(static_cast<VfxParticleType>(type), {0, 0, 0}), nullptr) << type;
    // Type 10 is the last with an effect; the one after it gives null instead of an object.
    EXPECT_EQ(env->SpawnVfxEffect(static_cast<VfxParticleType>(11), {0, 0, 0}), nullptr);
}

TEST_F(EffectsTest, FlightsArriveAfterTheirShrinkAndFromThePool) {
    int arrived = 0;
    bool liveAtArrival = true;
    // Declared ahead of the spawn because the callback captures it by reference. The callback
    // reads it frames later, when the spawn's result has been stored.
    VVfxProjectile* key = nullptr;
    key = env->SpawnVfxEffect(VfxProjectileType::Key, 1, {3, 0, 0}, {0, 5, 0}, engine::Callback<>([&] {
                                  ++arrived;
                                  liveAtArrival = key->IsLive();
                              }));
    ASSERT_NE(key, nullptr);
    // The shrink follows the move, so the arrival is due after both durations together.
    const float total = key->tweenMoveDuration + key->tweenScaleDnDuration;
    Frames(static_cast<int>(total * 60) - 2);
    EXPECT_EQ(arrived, 0);
    // Two frames before the end the flight already stands on its target, so what remains is the
    // shrink alone.
    EXPECT_NEAR(glm::distance(key->object().position(), glm::vec3(0, 5, 0)), 0, 1e-3f)
        << "there before the shrink ends";
    Frames(3);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(liveAtArrival) << "a flight calls back after it went back to its pool";

    // A flight that cannot be made calls back at once, so that the caller's flow goes on.
    EXPECT_EQ(
        env->SpawnVfxEffect(VfxProjectileType::Ball, 9, {0, 0, 0}, {1, 1, 0}, engine::Callback<>([&] { ++arrived; })),
        nullptr);
    // No frame has run since the call, so the count can only have gone from 1 to 2 inside the
    // spawn itself.
    EXPECT_EQ(arrived, 2);
    for (auto [type, shape] : {std::pair{VfxProjectileType::Missile, 1},
                               {VfxProjectileType::Ball, 7},
                               {VfxProjectileType::BossNormal, 2},
                               {VfxProjectileType::BossBig, 1}})
        EXPECT_NE(env->SpawnVfxEffect(type, shape, {0, -3, 0}, {0, 0, 0}), nullptr);
}

TEST_F(EffectsTest, AStraightFlightWithoutScaleTakesItsMoveTime) {
    // Taken straight from the template pool so that both flags can be changed before Init starts
    // the flight.
    engine::Object* copy =
        TemplatePool::instance().SpawnTemplate(TemplatePool::TEMPLATE_VFX_PROJECTILE_MISSILE, env->canvas());
    auto& missile = *copy->GetComponent<VVfxProjectile>();
    missile.useCurvedMove = false;
    missile.useTweenScale = false;
    int arrived = 0;
    missile.Init(*env, {0, -3, 0}, {0, 0, 0}, engine::Callback<>([&] { ++arrived; }));
    EXPECT_NEAR(std::fabs(missile.object().eulerAngles().z), 0, 1e-3f) << "nose toward the target";
    // Without the scale tween only the move time counts: the callback is still due one frame
    // before it and has come one frame after.
    Frames(static_cast<int>(missile.tweenMoveDuration * 60) - 1);
    EXPECT_EQ(arrived, 0);
    Frames(2);
    EXPECT_EQ(arrived, 1);
}

TEST_F(EffectsTest, CurvedFlightsBendToTheirSide) {
    // This flight only supplies an object to call CurvePoints on; the paths tested come from the
    // arguments given below.
    VVfxProjectile& flight = *env->SpawnVfxEffect(VfxProjectileType::Key, 1, {0, 0, 0}, {1, 0, 0});
    // To the centre: bend right from the right half, left from the left, beyond it and back.
    const auto fromRight = flight.CurvePoints({4, 0, 0}, {0, 0, 0}, 1, 1);
    ASSERT_EQ(fromRight.size(), 4u);
    EXPECT_GT(fromRight[1].y, 0);
    EXPECT_LT(fromRight[2].x, 0) << "passes beyond the centre";
    // Both sides bend upward: right of a leftward heading and left of a rightward heading are each
    // positive y.
    const auto fromLeft = flight.CurvePoints({-4, 0, 0}, {0, 0, 0}, 1, 1);
    EXPECT_GT(fromLeft[1].y, 0);
    const auto fromZero = flight.CurvePoints({0, -4, 0}, {0, 0, 0}, 1, 1);
    EXPECT_LT(fromZero[1].x, 0) << "x of 0 bends left";
    // A target off the centre gets no point beyond it, hence three points instead of four. The
    // middle one lies 1 unit from (2, 1), a quarter of the way from y 0 to y 4.
    const auto elsewhere = flight.CurvePoints({2, 0, 0}, {2, 4, 0}, 1, 1);
    EXPECT_EQ(elsewhere.size(), 3u);
    EXPECT_NEAR(glm::length(elsewhere[1] - glm::vec3(2, 1, 0)), 1, 1e-4f);
}

TEST_F(EffectsTest, ADelayedShakeGivesWayToTheNextOne) {
    engine::Object& root = scene().CreateObject("CameraRoot");
    // A second environment on the field's object, given its own camera root and a short shake, so
    // the test can watch that root alone.
    GameEnvironment& shaking = field->AddComponent<GameEnvironment>([&root](GameEnvironment& e) {
        e.cameraRoot = &root;
        e.shakeBossHit.shakeCameraDuration = 0.2f;
    });
    int moved = 0;
    // Counts the frames in which the root is off its rest position, over one second, well past the
    // end of either shake.
    auto countFrames = [&] {
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            moved += root.localPosition() != glm::vec3(0) ? 1 : 0;
        }
    };
    // Both requests come before any frame runs. One shake of 0.2 s covers about 12 frames and two
    // in a row would cover about 24, so the limit of 14 tells them apart.
    shaking.Shake(ShakeEffectType::BossHit, 1, true);
    shaking.Shake(ShakeEffectType::BossHit, 1, true);
    countFrames();
    EXPECT_GT(moved, 5);
    EXPECT_LT(moved, 14) << "one shake of 0.2 s, not two";
    EXPECT_EQ(root.localPosition(), glm::vec3(0)) << "back where it stood";
}

TEST_F(EffectsTest, BurstsAreScaledAndPulledIn) {
    engine::Object& coins = scene().CreateObject("Coins");
    auto& ps = coins.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) {
        p.playWhenEnabled = false;
        p.maxParticles = 12;
        p.startSpeed = {0, 0};
    });
    auto& vacuum = coins.AddComponent<VacuumParticles>([](VacuumParticles& v) { v.autoPlay = false; });
    auto& burst = coins.AddComponent<ParticleBurstControl>([&](ParticleBurstControl& b) {
        b.ps = &ps;
        b.vp = &vacuum;
    });
    // Small requests pass unchanged, while large ones grow a tenth as fast: from 100 to 1000, 900
    // more asked for adds only 90 particles.
    for (auto [asked, size] : {std::pair{3, 3}, {5, 5}, {6, 6}, {100, 15}, {1000, 105}})
        EXPECT_EQ(burst.BurstSize(asked), size) << asked;
    burst.Init(0, false);
    EXPECT_EQ(burst.amount(), 0);

    std::vector<float> progress;
    int finished = 0;
    // 100 is scaled to 15, which the system's limit cuts to 12. Progress is reported once for each
    // of those 12 particles and ends at 1.
    burst.Play(100, {}, engine::Callback<float>([&](float p) { progress.push_back(p); }),
               engine::Callback<>([&] { ++finished; }));
    Frames(60 * 3);
    EXPECT_EQ(vacuum.totalParticles(), 12) << "no more than the system holds";
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(progress.size(), 12u);
    EXPECT_FLOAT_EQ(progress.back(), 1);

    // Runs on the same components with an empty progress callback, so it also shows that this
    // callback may be left out.
    burst.Play(4, {}, {}, engine::Callback<>([&] { ++finished; }));
    Frames(60 * 3);
    EXPECT_EQ(finished, 2) << "a second burst counts from the start again";
}

TEST_F(EffectsTest, SmallConversions) {
    CameraFieldOfViewModifier fov;
    // The result fits 5 × (2340 / 1080) / 2 = 5.4167. For 1920 the same sum gives 4.44, and the
    // size stays at the base of 5 instead of shrinking.
    EXPECT_NEAR(fov.SizeFor(1080, 2340, 5), 5.4167f, 1e-3f);
    EXPECT_EQ(fov.SizeFor(1080, 1920, 5), 5);
    // One unit is 100 pixels, and z is dropped in both directions.
    EXPECT_EQ(Vector3Extension::ToPixelPosition({1.5f, -2, 7}), glm::vec3(150, -200, 0));
    EXPECT_EQ(Vector3Extension::ToUnitPosition({150, -200, 7}), glm::vec3(1.5f, -2, 0));
    // Hue runs from 0 to 1, so 0.5 is the half turn from red to cyan. With a saturation of 0 the
    // hue has no effect and the value alone gives a grey.
    const engine::Color red = HueShiftAnimator::HSVToRGB(0, 1, 1), cyan = HueShiftAnimator::HSVToRGB(0.5f, 1, 1);
    EXPECT_EQ(red, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(cyan, (engine::Color{0, 1, 1, 1}));
    EXPECT_EQ(HueShiftAnimator::HSVToRGB(0.3f, 0, 0.5f), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace

namespace {

class PopupTest : public BoardTest {};

TEST_F(PopupTest, ScoresAndCombosPopUpOverThePieceAndGo) {
    VUnit& ball = Ball(2, {1, 1});
    env->SpawnScoreEffect(240, ball);
    auto scores =
        Tavik::ObjectPool::GetSpawned(engine::Resources::LoadTemplate(TemplatePool::TEMPLATE_VFX_UI_SCORE_PLUS));
    ASSERT_EQ(scores.size(), 1u);
    auto& popup = *scores.front()->GetComponent<VfxUIScorePlus>();
    EXPECT_EQ(popup.lblAmount.front()->text, "+240");
    EXPECT_NEAR(scores.front()->position().x, 1, 1e-4f) << "over the piece";
    Frames(60);
    EXPECT_FALSE(popup.IsLive()) << "gone once its clip has played";

    // Three increments show "Combo 2", one less than the number of calls, and leave a single popup
    // spawned.
    for (int i = 0; i < 3; ++i)
        env->IncrCombo(ball);
    auto combos =
        Tavik::ObjectPool::GetSpawned(engine::Resources::LoadTemplate(TemplatePool::TEMPLATE_VFX_UI_COMBO_PLUS));
    ASSERT_EQ(combos.size(), 1u) << "one combo count at a time";
    EXPECT_EQ(combos.front()->GetComponent<VfxUIScorePlus>()->lblAmount.front()->text, "Combo 2");
}

TEST_F(PopupTest, TheClearBannerStaysAndCallsBackAfterItsTime) {
    int finished = 0;
    env->SpawnClearEffect(engine::Callback<>([&] { ++finished; }));
    // The two checks fall at 115 and 125 frames, which puts the callback at about two seconds.
    Frames(115);
    EXPECT_EQ(finished, 0);
    Frames(10);
    EXPECT_EQ(finished, 1);
    auto banners =
        Tavik::ObjectPool::GetSpawned(engine::Resources::LoadTemplate(TemplatePool::TEMPLATE_VFX_UI_CLEAR_SHOW));
    EXPECT_EQ(banners.size(), 1u) << "it stays until the next one";

    // Repeated so that more than one choice of sprite can turn up. The length check is needed
    // because the comparison is alphabetical: a longer name such as "combo_01x" would also fall
    // within the range.
    for (int i = 0; i < 20; ++i) {
        env->SpawnComboConfettiEffect();
        auto shows =
            Tavik::ObjectPool::GetSpawned(engine::Resources::LoadTemplate(TemplatePool::TEMPLATE_VFX_UI_COMBO_SHOW));
        const std::string name(shows.back()->GetComponent<VfxUIComboShow>()->sprComboMessage->spriteName());
        EXPECT_TRUE(name >= "combo_01" && name <= "combo_06" && name.size() == 8) << name;
    }
}

}  // namespace
