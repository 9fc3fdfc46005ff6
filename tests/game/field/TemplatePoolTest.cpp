/*
 * Checks that the template pool and the game content fit together, and that copies go out and come
 * back as they should. Copies are taken from the TemplatePool singleton, while ObjectPool counts
 * them against the original that engine::Resources loads for the same path. Idle counts are
 * compared before and after use, so a lost or surplus copy shows up. The fixture's list of
 * problems tells whether anything was reported along the way: it must stay empty for valid
 * requests and grow for refused ones.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/animation/Animation.h"
#include "engine/core/Object.h"
#include "foundation/pool/ObjectPool.h"
#include "game/field/TemplatePool.h"
#include "game/field/UnitBallBehavior.h"
#include "game/field/UnitBallJoint.h"
#include "game/field/UnitKinds.h"
#include "game/field/VObstacle.h"
#include "game/field/VUnit.h"
#include "game/field/VVfxParticle.h"
#include "game/field/VVfxProjectile.h"

namespace {

using Tavik::ObjectPool;

class TemplatePoolTest : public FieldTest {
protected:
    engine::Object& parent = scene().CreateObject("Canvas");
};

TEST_F(TemplatePoolTest, EveryTemplateOfTheListSpawnsAndGoesBack) {
    TemplatePool& pool = TemplatePool::instance();
    // The streamed message is only evaluated when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const auto& start : TemplatePool::StartPools()) {
        // Adds the template's path to any failure in this round, as the checks are the same for
        // every entry.
        SCOPED_TRACE(start.path);
        ASSERT_TRUE(pool.HasPool(start.path));
        engine::Object& original = engine::Resources::LoadTemplate(start.path);
        EXPECT_TRUE(original.activeSelf()) << "pooled templates are authored active";
        // Taken before the first copy goes out: the pool must already hold exactly the number of
        // idle copies that the list asks for.
        EXPECT_EQ(ObjectPool::CountPooled(original), start.size);
        if (auto* vfx = original.GetComponent<VVfxParticle>()) {
            // An effect of duration 0 would have no time after which it could go back by itself.
            EXPECT_GT(vfx->duration, 0) << "a particle effect ends by itself";
        }
        engine::Object* copy = pool.SpawnTemplate(start.path, &parent);
        ASSERT_NE(copy, nullptr);
        if (auto* boss = copy->GetComponent<ObstacleBoss>()) {
            ASSERT_TRUE(boss->animBody);
            auto* clips = copy->GetComponent<engine::Animation>();
            ASSERT_NE(clips, nullptr);
            // The clips are looked up by name, so one missing from the content would otherwise
            // only show when the boss is hit or dies.
            for (const char* clip : {ObstacleBoss::ANIM_IDLE, ObstacleBoss::ANIM_HIT, ObstacleBoss::ANIM_DIE})
                EXPECT_NE(clips->state(clip), nullptr) << clip;
            EXPECT_EQ(boss->attackable(),
                      boss->type() == ObstacleType::BossNormal || boss->type() == ObstacleType::BossBig);
        }
        EXPECT_TRUE(copy->activeInHierarchy());
        EXPECT_EQ(copy->parent(), &parent);
        ObjectPool::Recycle(*copy);
        // The same count as at the start means that the copy came from the idle ones and went back
        // among them.
        EXPECT_EQ(ObjectPool::CountPooled(original), start.size);
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TemplatePoolTest, TypedSpawnsPickTheirTemplateAndACleanPose) {
    TemplatePool& pool = TemplatePool::instance();
    // The scaled parent tells a clean local pose from a kept world pose. If the copy held on to
    // its world size, its local scale would be 0.5 and not 1.
    parent.setLocalScale(glm::vec3(2));
    VUnit* ball = pool.SpawnUnit(UnitType::Ball, 3, &parent);
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(dynamic_cast<UnitBall*>(ball), nullptr);
    EXPECT_EQ(ball->shape(), 3);
    EXPECT_EQ(ball->object().parent(), &parent);
    EXPECT_EQ(ball->object().localPosition(), glm::vec3(0));
    EXPECT_EQ(ball->object().localScale(), glm::vec3(1));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(ball->object().rotation(), glm::quat(1, 0, 0, 0));

    struct Kind {
        UnitType type;
        UnitType expected;
    };
    for (UnitType type : {UnitType::Coin, UnitType::Key, UnitType::Bomb, UnitType::Stone, UnitType::Minion,
                          UnitType::ShootBomb, UnitType::ShootMissile}) {
        // Grade 5 is passed for kinds that have no grades, and must neither fail nor change the
        // kind.
        VUnit* unit = pool.SpawnUnit(type, 5, &parent);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->type(), type) << "the grade is ignored for every kind but balls";
    }
    // Balls and joints both have one template for each grade from 1 to 7.
    for (int grade = 1; grade <= 7; ++grade) {
        EXPECT_EQ(pool.SpawnUnit(UnitType::Ball, grade, &parent)->shape(), grade);
        EXPECT_NE(pool.SpawnJoint(grade, &parent), nullptr);
    }
    for (auto behavior : {UnitBehaviorType::Anchor, UnitBehaviorType::Freeze, UnitBehaviorType::Attack})
        EXPECT_EQ(pool.SpawnUnitBehavior(behavior, &parent)->behavior(), behavior);

    struct Boss {
        ObstacleType type;
        int shape;
        const char* path;
    };
    // The shape chooses between two templates for the normal and the big boss: shape 2 takes the
    // one ending in 2, and shape 3 of the big boss falls back to the one ending in 1. The coin
    // boss has a single template, so its shape 2 changes nothing.
    for (Boss b :
         {Boss{ObstacleType::BossCoin, 2, "Game/Boss/BossCoin"}, Boss{ObstacleType::BossBig, 2, "Game/Boss/BossBig2"},
          Boss{ObstacleType::BossBig, 3, "Game/Boss/BossBig1"},
          Boss{ObstacleType::BossNormal, 2, "Game/Boss/BossNormal2"},
          Boss{ObstacleType::BossKey, 1, "Game/Boss/BossKey"}, Boss{ObstacleType::BossBall, 1, "Game/Boss/BossBall"}}) {
        EXPECT_EQ(TemplatePool::ObstaclePath(b.type, b.shape), b.path);
        VObstacle* boss = pool.SpawnObstacle(b.type, b.shape, &parent);
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->type(), b.type);
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(TemplatePoolTest, KindsWithoutATemplateHandOutNothing) {
    TemplatePool& pool = TemplatePool::instance();
    // Empties the list so that the count at the end covers the calls of this test alone.
    problems.clear();
    EXPECT_EQ(pool.SpawnUnit(static_cast<UnitType>(0), 1, &parent), nullptr);
    EXPECT_EQ(pool.SpawnUnit(static_cast<UnitType>(9), 1, &parent), nullptr);
    // Grades run from 1 to 7, so 8 here and 0 for the joint below are the first values outside on
    // each side.
    EXPECT_EQ(pool.SpawnUnit(UnitType::Ball, 8, &parent), nullptr);
    EXPECT_EQ(pool.SpawnJoint(0, &parent), nullptr);
    EXPECT_EQ(pool.SpawnUnitBehavior(UnitBehaviorType::None, &parent), nullptr);
    EXPECT_EQ(pool.SpawnObstacle(ObstacleType::None, 1, &parent), nullptr);
    // Each of the six refused requests reports exactly one problem besides returning null, so a
    // bad request does not pass unnoticed.
    EXPECT_EQ(problems.size(), 6u);
}

TEST_F(TemplatePoolTest, PoolsGrowOnDemandAndKeepWhatComesBack) {
    TemplatePool& pool = TemplatePool::instance();
    engine::Object& coinPrefab = engine::Resources::LoadTemplate(TemplatePool::TEMPLATE_UNIT_COIN);
    std::vector<VUnit*> coins;
    for (int i = 0; i < 6; ++i)
        coins.push_back(pool.SpawnUnit(UnitType::Coin, 1, &parent));
    // With six coins out none is idle, so any taken beyond the starting stock were made on
    // request.
    EXPECT_EQ(ObjectPool::CountPooled(coinPrefab), 0);
    for (VUnit* coin : coins)
        coin->ForceRelease();
    // All six come back as idle, which shows that a pool that has grown is not cut back to its
    // starting size.
    EXPECT_EQ(ObjectPool::CountPooled(coinPrefab), 6);
}

TEST_F(TemplatePoolTest, ClearDropsOnlyThePoolsMadeOnDemand) {
    TemplatePool& pool = TemplatePool::instance();
    // Only the starting pools exist at this point, and Clear must leave them in place.
    pool.Clear();
    EXPECT_TRUE(pool.HasPool(TemplatePool::TEMPLATE_UNIT_BALL1));
    // This template is not among the common ones, so the first spawn makes its pool.
    engine::Object* source = pool.SpawnTemplate(TemplatePool::TEMPLATE_FORCE_REPULSOR, &parent);
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(pool.IsCommon(TemplatePool::TEMPLATE_FORCE_REPULSOR));
    pool.Clear();
    EXPECT_FALSE(pool.HasPool(TemplatePool::TEMPLATE_FORCE_REPULSOR));
    EXPECT_FALSE(source->IsAlive()) << "its copies go, in use or idle";
    // Clearing does not bar the template: the next spawn builds its pool again.
    EXPECT_NE(pool.SpawnTemplate(TemplatePool::TEMPLATE_FORCE_REPULSOR, &parent), nullptr);
    EXPECT_TRUE(pool.HasPool(TemplatePool::TEMPLATE_FORCE_REPULSOR));
}

TEST_F(TemplatePoolTest, AUniqueTemplateHasOneCopyOut) {
    TemplatePool& pool = TemplatePool::instance();
    engine::Object* first = pool.SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_CLEAR_SHOW, &parent);
    // Asking again recycles the copy that is out and hands out that same object. A caller still
    // holding the first pointer therefore shares it with the new user.
    engine::Object* second = pool.SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_CLEAR_SHOW, &parent);
    pool.SpawnTemplate(TemplatePool::TEMPLATE_VFX_UI_CLEAR_SHOW, &parent);
    engine::Object& banner = engine::Resources::LoadTemplate(TemplatePool::TEMPLATE_VFX_UI_CLEAR_SHOW);
    // Three spawns leave one copy out, so the rule holds for every further request and not just
    // for the second.
    EXPECT_EQ(ObjectPool::CountSpawned(banner), 1) << "the clear banner out before is recycled first";
    EXPECT_EQ(first, second) << "and its copy comes out again";
    // The contrast to the banner: the second request must leave the first copy running.
    engine::Object* a = pool.SpawnTemplate(TemplatePool::TEMPLATE_VFX_BOSS_HIT, &parent);
    engine::Object* b = pool.SpawnTemplate(TemplatePool::TEMPLATE_VFX_BOSS_HIT, &parent);
    EXPECT_TRUE(ObjectPool::IsSpawned(*a) && ObjectPool::IsSpawned(*b)) << "an ordinary template hands out many";
}

}  // namespace
