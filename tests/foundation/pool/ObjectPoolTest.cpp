/*
 * Follows copies of template objects through ObjectPool: parked inactive under the pool's own
 * object, handed out by Spawn, taken back by Recycle and dropped by the clearing calls. The pool
 * is reached through static calls, so the tests watch it by its counts and by comparing object
 * addresses. The fixture supplies two templates, ball with a component to copy and stone without
 * one. The last test makes pools from lists, first set in code and then read from a scene file.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "foundation/ContentFolder.h"
#include "foundation/FoundationComponents.h"
#include "foundation/pool/ObjectPool.h"

namespace {

using Tavik::ObjectPool;

// The static counter sees copies that the pool makes out of the test's reach. It outlives a single
// test, which is why SetUp puts it back to 0.
struct Piece : engine::Component {
    static inline int made = 0;
    int grade = 0;
    void Describe(engine::Fields& f) override {
        Component::Describe(f);
        f("grade", grade);
    }
    void Created() override { ++made; }
};

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        engine::ComponentTypes::Shared().Add<Piece>("Piece");
        Piece::made = 0;
        // The template's own Piece does not add to the counter: after a pool of 3 is made, the
        // first test reads 3 and not 4.
        ball.AddComponent<Piece>().grade = 3;
    }
    engine::Object& ball = engine.templateScene().CreateObject("Ball");
    engine::Object& stone = engine.templateScene().CreateObject("Stone");
};

TEST_F(ObjectPoolTest, PoolsParkCopiesAndSpawnTheFirstParked) {
    ObjectPool::CreatePool(ball, 3);
    // A second CreatePool for the same template changes nothing. The count stays 3 and becomes
    // neither 10 nor 13.
    ObjectPool::CreatePool(ball, 10);
    EXPECT_EQ(ObjectPool::CountPooled(ball), 3);
    EXPECT_EQ(Piece::made, 3) << "copies of an active template are created before they are parked";
    // Kept from before the spawn, so that the test can tell which parked copy was handed out.
    const auto parked = ObjectPool::GetPooled(ball);
    for (auto* copy : parked) {
        EXPECT_EQ(copy->name(), "Ball");
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &ObjectPool::instance().object());
    }

    engine::Object& spawned = ObjectPool::Spawn(ball);
    EXPECT_EQ(&spawned, parked[0]);
    EXPECT_TRUE(spawned.activeInHierarchy());
    EXPECT_EQ(spawned.localPosition(), glm::vec3(0));
    EXPECT_EQ(spawned.parent(), nullptr);
    EXPECT_EQ(ObjectPool::CountPooled(ball), 2);
    EXPECT_EQ(ObjectPool::CountSpawned(ball), 1);
    EXPECT_TRUE(ObjectPool::IsSpawned(spawned));

    auto& holder = scene().CreateObject("holder");
    // Given a component instead of an object, Spawn answers the matching component on the copy.
    // The grade of 3 was set on the template alone.
    Piece& piece = ObjectPool::Spawn(*ball.GetComponent<Piece>(), &holder, glm::vec3(1, 2, 3), glm::vec3(0, 90, 0));
    EXPECT_EQ(piece.grade, 3);
    EXPECT_EQ(piece.object().parent(), &holder);
    EXPECT_EQ(piece.object().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(ObjectPool::CountAllSpawned(), 2);
}

TEST_F(ObjectPoolTest, RecycledCopiesAreTakenLastAndNeverParkedTwice) {
    ObjectPool::CreatePool(ball, 1);
    engine::Object& a = ObjectPool::Spawn(ball);
    ObjectPool::Recycle(a);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(&ObjectPool::Spawn(ball), &a);

    // The only parked copy is already out, so Spawn makes another one and tracks it like the
    // first.
    engine::Object& b = ObjectPool::Spawn(ball);  // a new copy, recorded
    EXPECT_TRUE(ObjectPool::IsSpawned(b));
    // Both forms of Recycle are tried on the same copy, and the second call must not park it
    // again, or two later spawns would hand out one object. As b goes back after a, the spawns
    // give a first and then b.
    ObjectPool::Recycle(a);
    ObjectPool::Recycle(a, ball);
    EXPECT_EQ(ObjectPool::CountPooled(ball), 1);
    ObjectPool::Recycle(b);
    EXPECT_EQ(&ObjectPool::Spawn(ball), &a);
    EXPECT_EQ(&ObjectPool::Spawn(ball), &b);
}

TEST_F(ObjectPoolTest, DestroyedCopiesAreDropped) {
    ObjectPool::CreatePool(ball, 3);
    auto parked = ObjectPool::GetPooled(ball);
    engine::DestroyImmediate(*parked[0]);
    engine::DestroyImmediate(*parked[1]);
    // Two of the three parked copies are dead. Spawn passes over them and takes the third, which
    // leaves the pool empty and not at 2.
    EXPECT_EQ(&ObjectPool::Spawn(ball), parked[2]);
    EXPECT_EQ(ObjectPool::CountPooled(ball), 0);
    engine::Object& fresh = ObjectPool::Spawn(ball);
    EXPECT_NE(&fresh, parked[2]);
    EXPECT_TRUE(ObjectPool::IsSpawned(fresh));

    engine::DestroyImmediate(fresh);
    EXPECT_EQ(ObjectPool::CountSpawned(ball), 1) << "the destroyed copy's record is gone";
    // Of the two copies handed out only parked[2] still lives, so one copy comes back.
    ObjectPool::RecycleAll(ball);
    EXPECT_EQ(ObjectPool::CountPooled(ball), 1);
}

TEST_F(ObjectPoolTest, WithoutAPoolCopiesAreNeverOut) {
    // Stone has no pool here, so Spawn still makes a copy but keeps no record of it. Recycling
    // that copy turns it inactive without parking it.
    engine::Object& loose = ObjectPool::Spawn(stone, glm::vec3(4, 0, 0));
    EXPECT_EQ(loose.name(), "Stone");
    EXPECT_FALSE(ObjectPool::IsSpawned(loose));
    ObjectPool::Recycle(loose);
    EXPECT_FALSE(loose.activeSelf());
    EXPECT_EQ(ObjectPool::CountPooled(stone), 0);
    // With the template itself destroyed, Spawn throws, while CreatePool returns quietly and parks
    // nothing.
    engine::DestroyImmediate(stone);
    EXPECT_THROW(ObjectPool::Spawn(stone), engine::DeadRefError);
    ObjectPool::CreatePool(stone, 2);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

TEST_F(ObjectPoolTest, RecycleAllClearPoolAndAllClear) {
    ObjectPool::CreatePool(ball);
    ObjectPool::CreatePool(stone);
    engine::Object& b1 = ObjectPool::Spawn(ball);
    ObjectPool::Spawn(ball);
    engine::Object& s1 = ObjectPool::Spawn(stone);
    ObjectPool::RecycleAll(ball);
    EXPECT_EQ(ObjectPool::CountPooled(ball), 2);
    EXPECT_TRUE(ObjectPool::IsSpawned(s1));

    ObjectPool::Spawn(ball);
    ObjectPool::ClearPool(ball, true);
    EXPECT_FALSE(b1.IsAlive());
    EXPECT_EQ(ObjectPool::CountPooled(ball), 0);
    // Clearing takes away the pool as well as its copies, so a new copy of ball is untracked, as
    // if no pool had ever been made.
    EXPECT_FALSE(ObjectPool::IsSpawned(ObjectPool::Spawn(ball)));

    ObjectPool::Recycle(s1);
    ObjectPool::Spawn(stone);
    ObjectPool::Spawn(stone);
    // AllClear keeps the records of copies that are still out. The 2 are the stones just spawned;
    // the last ball does not count, since its pool was gone by then.
    ObjectPool::AllClear();
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
    EXPECT_EQ(ObjectPool::CountAllSpawned(), 2);
}

TEST_F(ObjectPoolTest, StartupPoolsFromContent) {
    ContentFolder content;
    Tavik::RegisterFoundationComponents(engine::ComponentTypes::Shared());
    content.Write("templates/Pool/Thing.yaml", "name: Thing\n");
    content.Write("scenes/Pools.yaml",
                  "objects:\n  - name: pools\n    components:\n      - type: ObjectPool\n        startupPoolMode: 1\n"
                  "        startupPools: [{size: 1, template: Pool/Thing}]\n");
    // The list is filled in by the callback given to AddComponent, and the two copies are there as
    // soon as that call returns. Calling CreateStartupPools again adds none.
    scene().CreateObject("pools").AddComponent<ObjectPool>([](ObjectPool& pool) {
        pool.startupPools.push_back({2, engine::Template("Pool/Thing")});
    });
    EXPECT_EQ(ObjectPool::CountPooled(engine::Resources::LoadTemplate("Pool/Thing")), 2);
    ObjectPool::CreateStartupPools();
    EXPECT_EQ(ObjectPool::CountAllPooled(), 2);

    // A pool placed by a scene, making its pools before its first frame.
    engine.SetSceneBuilder(&engine::Resources::BuildScene);
    engine.LoadSceneNow("Pools");
    Frames(1);
    EXPECT_EQ(ObjectPool::instance().object().name(), "pools");
    // Both pool objects are named pools, so the count is what tells them apart: 1 is the size in
    // the scene file, 2 was the size set in code.
    EXPECT_EQ(ObjectPool::CountPooled(engine::Resources::LoadTemplate("Pool/Thing")), 1);
}

}  // namespace
