#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/path/BezierApproximation.h"
#include "foundation/path/DelayWaypoint.h"
#include "foundation/path/Path.h"
#include "foundation/path/RandomWaypoint.h"
#include "foundation/path/Rigidbody2DMover.h"
#include "foundation/path/WaypointsMover.h"

namespace {

using namespace Tavik::Waypoints;

constexpr double kStep = 0.25;

void ExpectAt(const engine::Object& o, float x, float y) {
    EXPECT_NEAR(o.position().x, x, 1e-4f);
    EXPECT_NEAR(o.position().y, y, 1e-4f);
}

class WaypointsTest : public EngineTest {
protected:
    /// Waypoints A (0, 0), B (2, 0) and C (2, 2): parts of 2, 2 and, when closed, 2.83 units.
    Path& MakePath(bool closed = false, bool curved = false) {
        auto& p = scene().CreateObject("path").AddComponent<Path>();
        const glm::vec3 at[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
        for (int i = 0; i < 3; ++i) {
            auto& w = scene().CreateObject(std::string(1, static_cast<char>('A' + i)));
            w.setPosition(at[i]);
            p.waypoints.emplace_back(&w);
        }
        p.isClosed = closed;
        p.isCurved = curved;
        return p;
    }
    template <class M = WaypointsMover>
    M& MakeMover(Path* path, LoopType loop = LoopType::Loop, float speed = 1) {
        return scene().CreateObject("mover").AddComponent<M>([&](M& m) {
            m.path = path;
            m.loopType = loop;
            m.setSpeed(speed);
        });
    }
    /// The waypoints headed for, as letters, each time the target changes.
    static std::string Targets(WaypointsMover& m, std::function<void()> frame, int frames) {
        std::string trace(1, static_cast<char>('A' + m.currentTargetIndex()));
        for (int i = 0; i < frames; ++i) {
            frame();
            const char now = static_cast<char>('A' + m.currentTargetIndex());
            if (now != trace.back())
                trace += now;
        }
        return trace;
    }
    std::string Targets(WaypointsMover& m, int frames) {
        return Targets(
            m, [this] { Frames(1, kStep); }, frames);
    }
};

TEST_F(WaypointsTest, LoopTypesDecideTheOrderOfWaypoints) {
    struct Case {
        bool closed;
        LoopType loop;
        const char* expected;  // over 15 s
        bool finishes;
    };
    const Case cases[] = {
        {false, LoopType::Loop, "BCBCBCBC", false},      // back at A within the arrival frame
        {false, LoopType::PingPong, "BCBABCBA", false},  //
        {false, LoopType::Once, "BC", true},             //
        {true, LoopType::Loop, "BCABCAB", false},        //
        {true, LoopType::PingPong, "BCACBAB", false},    // once round, back round, forward again
        {true, LoopType::Once, "BCA", true},
    };
    for (const auto& c : cases) {
        Path& p = MakePath(c.closed);
        auto& m = MakeMover(&p, c.loop);
        int finished = 0;
        m.onFinished.Add(engine::Callback<WaypointsMover&>([&finished](WaypointsMover&) { ++finished; }));
        EXPECT_EQ(Targets(m, 60), c.expected) << c.closed << " " << static_cast<int>(c.loop);
        EXPECT_EQ(finished, c.finishes ? 1 : 0);
        EXPECT_EQ(m.isRunning(), !c.finishes);
        engine::DestroyImmediate(m.object());
    }
}

TEST_F(WaypointsTest, OvershootCarriesIntoTheNextPart) {
    Path& p = MakePath();
    auto& m = MakeMover(&p);
    Frames(8, kStep);  // 2.0 s: exactly at B, not past it
    ExpectAt(m.object(), 2, 0);
    EXPECT_EQ(m.currentTargetIndex(), 1);
    Frames(1, kStep);  // 0.25 s past B: as far along B to C
    EXPECT_EQ(m.currentTargetIndex(), 2);
    ExpectAt(m.object(), 2, 0.25f);
    EXPECT_EQ(m.direction(), glm::vec3(0, 1, 0));

    // At C the open loop goes on from A in the same frame, the overshoot carried along.
    Frames(8, kStep);
    EXPECT_EQ(m.currentTargetIndex(), 1);
    ExpectAt(m.object(), 0.25f, 0);
}

TEST_F(WaypointsTest, AFinishedRunRestsOnItsLastWaypointAndARunAgainStartsAfresh) {
    Path& p = MakePath();
    auto& m = MakeMover(&p, LoopType::Once);
    Frames(17, kStep);  // the end of C came 0.25 s ago
    EXPECT_FALSE(m.isRunning());
    ExpectAt(m.object(), 2, 2);
    Frames(4, kStep);
    ExpectAt(m.object(), 2, 2);

    m.Go(p, p.waypoints[0].get());
    EXPECT_TRUE(m.isRunning());
    ExpectAt(m.object(), 0, 0);
    EXPECT_EQ(Targets(m, 20), "BC");
    EXPECT_FALSE(m.isRunning());

    auto& gone = MakeMover(&p, LoopType::Once);
    gone.destroyWhenFinished = true;
    engine::Ref<engine::Object> object(gone.object());
    Frames(20, kStep);
    EXPECT_FALSE(object);
}

TEST_F(WaypointsTest, DelaysHoldTheMoverOnItsWaypoint) {
    Path& p = MakePath();
    p.waypoints[1]->AddComponent<DelayWaypoint>().duration = 2;
    p.waypoints[0]->AddComponent<DelayWaypoint>().duration = 1;
    auto& m = MakeMover(&p, LoopType::Once);
    EXPECT_FALSE(m.isRunning());  // served before the first departure
    Frames(4, kStep);
    ExpectAt(m.object(), 0, 0);
    Frames(1, kStep);  // 1.25 s: under way, from 1.0
    ExpectAt(m.object(), 0.25f, 0);

    Frames(8, kStep);  // 3.25 s: at B, 0.25 s after reaching it
    ExpectAt(m.object(), 2, 0);
    EXPECT_FALSE(m.isRunning());
    Frames(8, kStep);  // waiting two seconds
    ExpectAt(m.object(), 2, 0);
    Frames(1, kStep);
    ExpectAt(m.object(), 2, 0.25f);
}

TEST_F(WaypointsTest, SpeedAndPauseKeepTheShareTravelled) {
    Path& p = MakePath();
    p.waypoints[1]->setPosition({4, 0, 0});  // a part of 4 s
    auto& m = MakeMover(&p, LoopType::Once);
    Frames(8, kStep);
    m.setSpeed(2);  // halfway: the 2 s left become 1
    Frames(4, kStep);
    EXPECT_EQ(m.currentTargetIndex(), 1);
    ExpectAt(m.object(), 4, 0);
    Frames(1, kStep);
    EXPECT_EQ(m.currentTargetIndex(), 2);
    EXPECT_THROW(m.setSpeed(0), std::invalid_argument);

    // A speed set at the instant a part starts.
    auto& fresh = MakeMover(&p, LoopType::Once, 1);
    fresh.setSpeed(4);
    Frames(2, kStep);
    ExpectAt(fresh.object(), 2, 0);

    auto& paused = MakeMover(&p, LoopType::Once, 1);
    Frames(4, kStep);
    ExpectAt(paused.object(), 1, 0);
    paused.Pause();
    paused.setSpeed(2);  // while paused: the elapsed share counts up to the pause
    Frames(12, kStep);
    ExpectAt(paused.object(), 1, 0);
    paused.Resume();
    Frames(1, kStep);
    ExpectAt(paused.object(), 1.5f, 0);
}

TEST_F(WaypointsTest, FacingAndMirroring) {
    Path& p = MakePath(true);
    auto& m = scene().CreateObject("mover").AddComponent<WaypointsMover>([&](WaypointsMover& w) {
        w.path = &p;
        w.alignToDirection = true;
        w.rotationOffset = 10;
        w.useFlipX = true;
        w.setSpeed(1);
        w.object().setLocalScale({2, 3, 4});
    });
    auto angle = [&m] { return glm::degrees(glm::eulerAngles(m.object().rotation()).z); };
    EXPECT_NEAR(angle(), 10, 1e-3f);  // set at the first departure, along +x
    Frames(12, kStep);                // on B to C, going up
    EXPECT_NEAR(angle(), 100, 1e-3f);
    Frames(8, kStep);  // on C to A, going left and down
    EXPECT_NEAR(angle(), -135 + 10, 1e-3f);
    EXPECT_EQ(m.object().localScale(), glm::vec3(-2, 3, 4));
    Frames(12, kStep);  // along +x again
    EXPECT_EQ(m.object().localScale(), glm::vec3(2, 3, 4));
}

TEST_F(WaypointsTest, CurvesAndRandomPoints) {
    Path& p = MakePath(false, true);
    p.waypoints[1]->setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    p.SetHandle1(1, {2, 1, 0});
    EXPECT_NEAR(glm::distance(p.GetHandle1(1), glm::vec3(2, 1, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(p.GetHandle2(1), glm::vec3(2, -1, 0)), 0, 1e-5f);
    EXPECT_EQ(BezierApproximation::GetLines({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, 25).size(), 26u);
    EXPECT_EQ(p.GetPoints().size(), 51u);  // two curves sharing B
    p.isClosed = true;
    const auto ring = p.GetPoints();
    EXPECT_EQ(ring.size(), 76u);
    EXPECT_EQ(ring.front(), ring.back());

    auto& m = MakeMover(nullptr);
    p.CapturePosition(m, 0);
    p.StartNextPart(m, 0, 1, true);
    EXPECT_NO_THROW(p.GetPoint(m, 1));
    EXPECT_NEAR(glm::distance(p.GetPoint(m, 1), glm::vec3(2, 0, 0)), 0, 0.01f);
    EXPECT_LT(p.GetPoint(m, 0).x, 0);  // 0.001 of the part behind the start
    EXPECT_THROW(p.GetPoint(m, 1.5f), std::runtime_error);

    auto& random = p.waypoints[2]->AddComponent<RandomWaypoint>([](RandomWaypoint& r) {
        r.radiusX = 1;
        r.radiusY = 0.5f;
        r.rotation = 90;  // the long axis along y
    });
    auto& other = MakeMover(nullptr);
    std::vector<glm::vec3> seen;
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 q = p.CapturePosition(m, 2) - glm::vec3(2, 2, 0);
        EXPECT_LE(q.x * q.x / 0.25f + q.y * q.y, 1.0001f);
        seen.push_back(q);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(p.CapturedPosition(other, 2), glm::vec3(2, 2, 0));  // each mover has its own points
    const auto outline = random.GetEllipsePoints();
    ASSERT_EQ(outline.size(), 26u);
    EXPECT_NEAR(glm::distance(outline.front(), glm::vec3(2, 3, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(outline.front(), outline.back()), 0, 1e-5f);
}

TEST_F(WaypointsTest, BodyMoverDrivesItsBody) {
    engine::Physics::setGravity({0, 0, 0});
    Path& p = MakePath();
    auto& m = scene().CreateObject("body").AddComponent<Rigidbody2DMover>([&](Rigidbody2DMover& r) {
        r.object().AddComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        r.path = &p;
        r.alignToDirection = true;
        r.setSpeed(1);
    });
    Frames(60);
    EXPECT_NEAR(m.object().position().x, 1, 0.05f);
    EXPECT_NEAR(m.object().GetComponent<engine::Rigidbody2D>()->velocity().x, 1, 0.05f);
    Frames(120);
    EXPECT_NEAR(m.object().position().x, 2, 0.05f);
    EXPECT_NEAR(m.object().position().y, 1, 0.05f);
    // Turned towards +y by angular velocity, not by writing the rotation.
    EXPECT_NEAR(m.object().localEulerAngles().z, 90, 1);
    EXPECT_NEAR(m.object().GetComponent<engine::Rigidbody2D>()->angularVelocity(), 0, 10);
}

}  // namespace
