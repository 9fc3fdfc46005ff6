/*
 * Checks the text codes, angles and geometry of vectors and quaternions, together with collision
 * helpers and a table-based sine. The text codes are compared as exact strings, so rounding and
 * the treatment of zeros are part of the format. Rotations are compared with a tolerance or as
 * quaternions where different Euler angles can mean the same turn.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "foundation/math/CollisionUtil.h"
#include "foundation/math/SinLookup.h"
#include "foundation/math/VectorExtension.h"

namespace {

using namespace Tavik;
namespace V2 = Vector2Extension;
namespace V3 = Vector3Extension;
namespace Q = QuaternionExtension;

glm::quat AboutY(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

TEST(VectorExtension, TextCodes) {
    EXPECT_EQ(V3::ToStringCode({90, 0.5f, 12.25f}), "90,0.5,12.25");
    EXPECT_EQ(V2::ToStringCode({1, 2}, "|"), "1|2");
    EXPECT_EQ(V3::ToStringCode({1.5f, 2.0f, 1.004f}, 2), "1.5,2,1");
    // Halves go to the even number, so 1.5 and 2.5 both give 2, and -0.4 prints as 0 without a
    // minus sign.
    EXPECT_EQ(V3::ToStringCodeRound({1.5f, 2.5f, -0.4f}), "2,2,0");
    EXPECT_EQ(V2::ToStringCodeRound({1.5f, 2.5f}, 10, 20), "12,22");

    struct Compact {
        std::string got;
        const char* expected;
    };
    // Zero components are left blank but keep their separators, and a vector of zeros gives empty
    // text unless the last argument is false. Rounding to three decimals comes first, so 0.0004 is
    // blank too. A quaternion that is a plain quarter turn about y shrinks to its index: -90 is
    // 270, hence 3. Other angles, such as 45, are written out.
    const Compact cases[] = {
        {V3::ToStringCodeCompact({0, 90, 0}), ",90,"},
        {V3::ToStringCodeCompact({0, 0, 0}), ""},
        {V3::ToStringCodeCompact({0, 0, 0}, ",", false), "0,0,0"},
        {V2::ToStringCodeCompact({0, 0}), ""},
        {V2::ToStringCodeCompact({1.5f, 0}), "1.5,"},
        {V3::ToStringCodeCompact({0.0004f, 2.0006f, 0}), ",2.001,"},
        {Q::ToStringCodeCompact(AboutY(90)), "1"},
        {Q::ToStringCodeCompact(AboutY(-90)), "3"},
        {Q::ToStringCodeCompact(glm::quat(1, 0, 0, 0)), ""},
        {Q::ToStringCodeCompact(AboutY(45)), ",45,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(VectorExtension, AnglesAndDirections) {
    EXPECT_EQ(V3::To90Y({0, -90, 0}), 270);
    EXPECT_EQ(V3::ToDirIndex({0, 44, 0}), 0);
    EXPECT_EQ(V3::ToDirIndex({0, 46, 0}), 1);
    // 315 / 90 is 3.5, which rounds up to 4 and wraps to direction 0.
    EXPECT_EQ(V3::ToDirIndex({0, 315, 0}), 0);
    EXPECT_EQ(V3::ToDirIndex({1, 0, 1}, {1, 0, 1}), 2);
    EXPECT_EQ(V3::ToDirIndex({2, 0, 1}, {1, 0, 1}), 1);
    EXPECT_EQ(V3::ToDirIndex({2, 0, 2}, {1, 0, 1}), -1);
    EXPECT_EQ(Q::ToDirIndex(AboutY(90)), 1);
    EXPECT_EQ(V3::ToPositive({-90, 370, 0}), glm::vec3(270, 10, 0));
    EXPECT_EQ(V3::ToIntVector3({1.5f, 2.5f, -1.5f}), glm::ivec3(2, 2, -2));

    // Going to this coordinate system negates x and adds half a turn to y: (10, 20, 0) becomes
    // (-10, 200, 0). Both sides pass through a quaternion and back, so that they use the same one
    // of several equivalent angle triples.
    const glm::quat toTavik = V3::ToQuaternion({10, 20, 0}, COORDINATE_SYSTEM::toTavik);
    const glm::vec3 back = EulerOf(V3::ToQuaternion({-10, 200, 0}));
    EXPECT_TRUE(V3::SafeEquals(EulerOf(toTavik), back, 1e-3f));
    EXPECT_EQ(Q::ToQuaternion(AboutY(30), COORDINATE_SYSTEM::normal), AboutY(30));
}

TEST(VectorExtension, Geometry) {
    glm::vec3 hit;
    EXPECT_TRUE(V3::RayIntersectionPoint(Plane({0, 1, 0}, {0, 2, 0}), Ray({1, 5, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit, glm::vec3(1, 2, 0));
    // A ray parallel to the plane misses, and the point from the previous call is overwritten with
    // zero instead of being kept.
    EXPECT_FALSE(V3::RayIntersectionPoint(Plane({0, 1, 0}, {0, 2, 0}), Ray({1, 5, 0}, {1, 0, 0}), hit));
    EXPECT_EQ(hit, glm::vec3(0));
    // The normal need not have length 1: (0, 2, 0) removes just the y part.
    EXPECT_EQ(V3::Flattened({1, 2, 3}, {0, 2, 0}), glm::vec3(1, 0, 3));
    EXPECT_FLOAT_EQ(V3::LookRotationY({0, 0, 0}, {5, 0, 6}, {-1, 0, 0}).y, 90);
    EXPECT_TRUE(V3::IsZero({0.01f, 0.02f, 0}));
    EXPECT_FALSE(V2::IsZero({0.1f, 0}));
}

TEST(CollisionUtil, QuadrantsAndCircles) {
    // Points on an axis belong to a quadrant too: +x to 1, -x to 3 and -y to 4.
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, 1, 0), 1);
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, -1, 0), 3);
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, 0, -1), 4);
    // Circles that merely touch do not hit: the distance 2 equals the radii 1 + 1.
    EXPECT_FALSE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 2, 0, 1));
    EXPECT_TRUE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 1.9f, 0, 1));
    // Depth is ignored: 9 + 16 = 25, although the z values differ by 10.
    EXPECT_EQ(CollisionUtil::DistanceSqr(glm::vec3(0, 0, 5), glm::vec3(3, 4, -5)), 25);
}

TEST(SinLookup, TableValues) {
    // Slots are 0.01 degrees apart, so 4500 is 45 degrees. Values are cut to six decimals, not
    // rounded: 0.7071067 is stored as 0.707106. That is also why Sin(30) is 0.499999 and not 0.5.
    EXPECT_EQ(SinLookup::SIN90()[1], 0.000174f);
    EXPECT_EQ(SinLookup::SIN90()[4500], 0.707106f);
    EXPECT_EQ(SinLookup::SIN90()[8999], 0.999999f);
    EXPECT_EQ(SinLookup::Sin(90), 1);
    EXPECT_EQ(SinLookup::Cos(0), 1);
    EXPECT_EQ(SinLookup::Sin(270), -1);
    EXPECT_EQ(SinLookup::Cos(360), 1);
    EXPECT_EQ(SinLookup::Sin(30), 0.499999f);
    EXPECT_EQ(SinLookup::Sin(-45), -0.707106f);
    EXPECT_EQ(SinLookup::Tan(45), 1);
    EXPECT_EQ(SinLookup::Tan(90), INFINITY);
    // Any finite angle lands in the table.
    EXPECT_EQ(SinLookup::Sin(-720 - 270), 1);
    EXPECT_EQ(SinLookup::Sin(-3600 * 1000 + 30), 0.499999f);
    EXPECT_TRUE(std::isnan(SinLookup::Sin(NAN)));
    EXPECT_NEAR(SinLookup::SinWithRadian(0.5f), std::sin(0.5f), 1e-4);  // a 0.01-degree table
}

}  // namespace

namespace {

TEST(VectorExtension, EulerAnglesRoundTrip) {
    // The engine's convention, both ways.
    for (const glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(-40, 80, 170), glm::vec3(0, 90, 0), glm::vec3(0, -90, 0),
                              glm::vec3(89, -30, 5)}) {
        const glm::quat q = Tavik::FromEuler(e);
        const glm::quat back = Tavik::FromEuler(Tavik::EulerOf(q));
        // q and -q are the same rotation, hence the absolute value. Comparing the angles directly
        // could fail on an equivalent triple.
        EXPECT_GT(std::fabs(glm::dot(q, back)), 0.99999f) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_EQ(Tavik::EulerOf(AboutY(90)), glm::vec3(0, 90, 0));
}

}  // namespace
