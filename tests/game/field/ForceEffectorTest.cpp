/*
 * Checks the force sources of the field by asking for the force on a target at a known offset, and
 * by letting a source act on a physics body for a frame. Attractors weaken and repulsors
 * strengthen from the centre to the radius, and both keep the rim's strength beyond it. The tests
 * also cover the text record that carries a source's settings, the timed blast that returns to its
 * pool, and the planar variants.
 */
#include <stdexcept>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/pool/ObjectPool.h"
#include "game/field/ExplosionEffect.h"
#include "game/field/FieldComponents.h"
#include "game/field/ForceEffector.h"
#include "game/field/ForceEffector2D.h"

namespace {

class ForceEffectorTest : public EngineTest {
protected:
    ForceEffectorTest() { RegisterFieldComponents(engine::ComponentTypes::Shared()); }

    // Makes a source on an object of its own, measuring in the XY plane; tests of other planes
    // change `coordinateType` afterwards.
    template <class T>
    T& Source(glm::vec3 at = {}) {
        engine::Object& o = scene().CreateObject("source");
        o.setPosition(at);
        T& source = o.AddComponent<T>();
        source.coordinateType = EffectorCoordinateType::XY;
        return source;
    }
    engine::Object& Target(glm::vec3 at) {
        engine::Object& o = scene().CreateObject("target");
        o.setPosition(at);
        return o;
    }
};

TEST_F(ForceEffectorTest, StrengthFollowsDistanceAndKind) {
    auto& pull = Source<ForceAttractor>();
    auto& push = Source<ForceRepulsor>();
    struct Case {
        float distance, pull, push;
    };
    // With the defaults (force 10, factors 0.4 to 1 over 5.25) and no cut-off at the rim.
    for (Case c : {Case{0.0001f, 10, 4}, Case{2.625f, 7, 7}, Case{5.25f, 4, 10}, Case{9, 4, 10}}) {
        // The targets lie on positive y, so a pull is negative and a push positive. The second
        // argument multiplies the force: at 2.625, half the radius, the factor is 0.7 and the
        // result 10 × 0.7 × 2 = 14.
        auto& t = Target({0, c.distance, 0});
        const glm::vec3 a = pull.CalcForce(t, 2), r = push.CalcForce(t, 2);
        EXPECT_NEAR(a.y, -2 * c.pull, 1e-3f) << c.distance;
        EXPECT_NEAR(r.y, 2 * c.push, 1e-3f) << c.distance;
        EXPECT_EQ(a.x, 0);
    }
    EXPECT_EQ(pull.CalcForce(Target({0, 0, 0}), 1), glm::vec3(0)) << "no direction at the centre";

    // A uniform source ignores distance and gives its full force of 10 at 3 units.
    pull.isUniformForce = true;
    EXPECT_NEAR(pull.CalcForce(Target({3, 0, 0}), 1).x, -10, 1e-4f);
}

TEST_F(ForceEffectorTest, PlanesChooseWhichOffsetsCount) {
    auto& source = Source<ForceAttractor>();
    auto& above = Target({0, 3, 4});
    source.coordinateType = EffectorCoordinateType::XZ;
    // With y ignored the offset is zero, which leaves no direction and so no force.
    EXPECT_EQ(source.CalcForce(Target({0, 3, 0}), 1), glm::vec3(0)) << "an XZ source ignores y";
    EXPECT_EQ(source.CalcForce(above, 1).y, 0);
    EXPECT_LT(source.CalcForce(above, 1).z, 0);
    source.coordinateType = EffectorCoordinateType::XYZ;
    // The offset (0, 3, 4) has length 5 once all axes count, so the strength is 10 - 6 × 5 / 5.25,
    // about 4.29.
    const glm::vec3 f = source.CalcForce(above, 1);
    EXPECT_NEAR(glm::length(f), 10 - 6 * (5.0f / 5.25f), 1e-4f);
    // A plane value of 7 gives no force at all and does not fall back to one of the planes.
    source.coordinateType = static_cast<EffectorCoordinateType>(7);
    EXPECT_EQ(source.CalcForce(above, 1), glm::vec3(0));
}

TEST_F(ForceEffectorTest, ForceScaleIsClampedMaximumFirst) {
    auto& source = Source<ForceRepulsor>();
    // The maximum is passed first and each value is clamped to the range 0 to 1.
    source.SetForceScale(1.5f, -0.2f, false);
    EXPECT_EQ(source.forceScaleMax, 1);
    EXPECT_EQ(source.forceScaleMin, 0);
    // Left out, the minimum becomes 1. The two are not put in order, so it may exceed the maximum.
    source.SetForceScale(0.3f);
    EXPECT_EQ(source.forceScaleMax, 0.3f);
    EXPECT_EQ(source.forceScaleMin, 1);
}

TEST_F(ForceEffectorTest, ApplySkipsForcesNoStrongerThanTheMinimum) {
    engine::Physics::setGravity({0, 0, 0});
    auto& source = Source<ForceAttractor>();
    source.isUniformForce = true;
    source.force = 1;
    // With a uniform force of 1 the strength equals the scale. A strength of 0.5 merely equals the
    // minimum and is skipped, while 0.51 is applied.
    for (auto [scale, moves] : {std::pair{0.5f, false}, std::pair{0.51f, true}}) {
        auto& t = Target({2, 0, 0});
        t.AddComponent<engine::SphereCollider>();
        auto& body = t.AddComponent<engine::Rigidbody>();
        source.Apply(t, body, scale, 0.5f);
        Frames(1);
        // The target stands at x = 2 and the source at the origin, so a pull shows as negative x
        // velocity.
        EXPECT_EQ(body.velocity().x < 0, moves) << scale;
        // Removed at once because the next round puts another collider in the same place, and the
        // two would overlap.
        engine::DestroyImmediate(t);
    }
    ForceEffector base;
    EXPECT_EQ(base.effectorType(), "");
}

TEST_F(ForceEffectorTest, RecordsRoundTrip) {
    auto& source = Source<ForceRepulsor>({1.23449f, -2.5f, 0.0004f});
    source.SetField(3.25f, 42.125f).SetForceScale(0.9f, 0.25f, true).DestroyAfter(1.5f);
    const std::string record = source.GetSerializedData();
    // After the tag come x, y, z, radius, force, uniform flag, minimum scale, maximum scale and
    // remaining time. The position loses trailing zeros while the other decimals keep three
    // places, and the minimum stands before the maximum, the reverse of SetForceScale.
    EXPECT_EQ(record, "[ R ]@1.234:-2.5:0:3.250:42.125:1:0.250:0.900:1.500");
    EXPECT_EQ(source.ToString(), "[ R ]: remain=1.500 / " + record);

    auto& copy = Source<ForceRepulsor>();
    // The reader takes only what follows the "@", so the tag is cut off first.
    copy.SetSerializedData(record.substr(record.find('@') + 1));
    EXPECT_NEAR(copy.object().position().x, 1.234f, 1e-6f);
    EXPECT_EQ(copy.object().position().y, -2.5f);
    EXPECT_EQ(copy.radius, 3.25f);
    EXPECT_EQ(copy.force, 42.125f);
    EXPECT_TRUE(copy.isUniformForce);
    EXPECT_EQ(copy.forceScaleMin, 0.25f);
    EXPECT_EQ(copy.forceScaleMax, 0.9f);
    EXPECT_EQ(copy.remainTime(), 1.5f);
    EXPECT_FALSE(copy.IsDynamic()) << "the record does not carry whether a source is dynamic";

    // Four fields are too few for a record, and the refusal must come before any setting is
    // written.
    EXPECT_THROW(copy.SetSerializedData("1:2:3:4"), std::invalid_argument);
    EXPECT_EQ(copy.radius, 3.25f) << "a refused record changes nothing";
}

TEST_F(ForceEffectorTest, ExplosionIsAShortBlastThatGoesBackToItsPool) {
    engine::Object& original = engine.templateScene().CreateObject("Blast");
    original.AddComponent<ForceRepulsor>().coordinateType = EffectorCoordinateType::XY;
    Tavik::ObjectPool::CreatePool(original, 1);
    auto& blast = *Tavik::ObjectPool::Spawn(original).GetComponent<ForceRepulsor>();
    EXPECT_TRUE(blast.IsLive());

    ExplosionEffect preset;
    EXPECT_EQ(&preset.Setup(blast), &blast);
    EXPECT_EQ(blast.radius, 1.8f);
    // A repulsor is weakest at its centre: the blast starts at 35 there and reaches 50 at its
    // radius of 1.8.
    EXPECT_NEAR(blast.CalcForce(Target({0, 0.0001f, 0}), 1).y, 35, 1e-2f);
    EXPECT_NEAR(blast.CalcForce(Target({0, 1.8f, 0}), 1).y, 50, 1e-4f);
    EXPECT_TRUE(blast.IsDynamic());

    Frames(24);  // 0.4 s
    EXPECT_TRUE(blast.IsLive());
    Frames(1);
    EXPECT_FALSE(blast.IsLive());
    // The pool was made with one copy, and that copy is back in it, not destroyed.
    EXPECT_EQ(Tavik::ObjectPool::CountPooled(original), 1);
}

TEST_F(ForceEffectorTest, PlanarSourcesAlwaysMeasureInXY) {
    engine::Object& o = scene().CreateObject("source2d");
    auto& pull = o.AddComponent<ForceAttractor2D>();
    pull.coordinateType = 1;
    // The z of 8 must not count. If it did, the distance would be about 9.57 and the y part of the
    // rim force only 4 × 5.25 / 9.57, about 2.2, instead of 4.
    EXPECT_NEAR(pull.CalcForce(Target({0, 5.25f, 8}), 1).y, -4, 1e-4f);
    // A planar source writes no record, so its text ends after the slash.
    EXPECT_EQ(pull.GetSerializedData(), "");
    EXPECT_EQ(pull.ToString(), "[ A ]: remain=0.000 / ");
    auto& push = o.AddComponent<ForceRepulsor2D>();
    EXPECT_NEAR(push.CalcForce(Target({3, 0, 0}), 1).x, 4 + 6 * (3 / 5.25f), 1e-4f);
}

}  // namespace
