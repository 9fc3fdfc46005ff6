/*
 * Checks random draws, a repeatable sequence, angle and jump helpers, and statistics. Draws from a
 * small range are judged by the set of values they produce, which shows both that the ends are
 * reached and that nothing lies outside them. The repeatable sequence carries state from call to
 * call, so those expectations depend on their order.
 */
#include <climits>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "foundation/math/MathUtil.h"
#include "foundation/math/Ranges.h"

namespace {

namespace MU = Tavik::MathUtil;

template <class F>
std::set<int> Draws(F draw, int count = 400) {
    std::set<int> seen;
    for (int i = 0; i < count; ++i)
        seen.insert(draw());
    return seen;
}

TEST(MathUtil, IntegerDrawsIncludeBothEnds) {
    EXPECT_EQ(MU::RandomRange(5, 5), 5);
    // Bounds given in reverse are accepted and mean the same range.
    EXPECT_EQ(Draws([] { return MU::RandomRange(3, 1); }), (std::set<int>{1, 2, 3}));
    // At the limits of int, computing max + 1 or the width of the range in int would overflow.
    EXPECT_EQ(Draws([] { return MU::RandomRange(INT_MAX - 1, INT_MAX); }), (std::set<int>{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(Draws([] { return MU::RandomRange(INT_MIN, INT_MIN + 1); }), (std::set<int>{INT_MIN, INT_MIN + 1}));
    for (int v : Draws([] { return MU::RandomRange(0, INT_MAX); }, 50))
        EXPECT_GE(v, 0);
    // Two ranges in one draw: 0 to 2 with both ends, then 10 to 12 without its lower end.
    EXPECT_EQ(Draws([] { return MU::RandomRange(0, 2, 10, 12); }), (std::set<int>{0, 1, 2, 11, 12}));
    EXPECT_EQ(Draws([] { return MU::RandomPN(); }), (std::set<int>{-1, 1}));
}

TEST(MathUtil, OtherDraws) {
    for (int i = 0; i < 400; ++i) {
        const float f = MU::RandomRangeFloat(2, 1);
        EXPECT_TRUE(f >= 1 && f < 2) << f;
        const float u = MU::Random();
        EXPECT_TRUE(u >= 0 && u < 1) << u;
        EXPECT_FALSE(MU::RandomBool(0));
        EXPECT_TRUE(MU::RandomBool(1));
    }
    EXPECT_EQ(MU::RandomRangeFloat(3, 3), 3);
    // The result is the index of the chosen weight, not the weight. Only slot 1 has a weight above
    // zero.
    EXPECT_EQ(Draws([] { return MU::RandomChoice(std::vector<int>{0, 5, 0}, 100); }), (std::set<int>{1}));
    EXPECT_THROW(MU::RandomChoice(std::vector<int>{0, 0}, 3), std::invalid_argument);
    EXPECT_THROW(MU::RandomChoice(std::vector<int>{}), std::out_of_range);
    EXPECT_EQ(Draws([] { return MU::TriangularRandomRange(0, 3); }).size(), 4u);

    const Tavik::IntRange ints{2, 4};
    // Converting the range to int draws from it, and here the end is left out, unlike in
    // RandomRange.
    EXPECT_EQ(Draws([&] { return static_cast<int>(ints); }), (std::set<int>{2, 3}));
    Tavik::RangeFloat span(1, 3);
    span.setLength(5);
    EXPECT_EQ(span.end, 6);
}

// Each call moves the shared sequence on, so these lines cannot be reordered, and a call made
// earlier in the same process would shift the values.
TEST(MathUtil, SeededSequenceIsTheSameInEveryRun) {
    // From the starting state, the same values every time.
    EXPECT_EQ(MU::SeedRandomRange(0, 9), 4);
    EXPECT_EQ(MU::SeedRandomRange(0, 9), 7);
    EXPECT_EQ(MU::SeedRandomRange(9), 3);
    EXPECT_EQ(MU::SeedRandomRange(0, 9, 6), 4);
}

TEST(MathUtil, AnglesAndDirections) {
    EXPECT_EQ(MU::AddDirectionIndex(3, 1), 0);
    EXPECT_EQ(MU::AddDirectionIndex(0, -1), 3);
    EXPECT_EQ(MU::MoveByDirectionIndex(1, glm::vec3(1), 2), glm::vec3(-1, 1, 1));
    EXPECT_TRUE(MU::IsPast(2, {0, 0, 5}, {0, 0, 4}));
    // Both 0 and 360 can come out: 720 gives 360, while -360 gives 0.
    EXPECT_EQ(MU::ToPositiveAngle(720), 360);
    EXPECT_EQ(MU::ToPositiveAngle(730), 10);
    EXPECT_EQ(MU::ToPositiveAngle(-30), 330);
    EXPECT_EQ(MU::ToPositiveAngle(-360), 0);
    const float huge = MU::ToPositiveAngle(1e30f);  // no endless loop
    EXPECT_TRUE(huge >= 0 && huge <= 360);
    EXPECT_EQ(MU::BetweeenAngle(350, 10), 20);
    EXPECT_TRUE(MU::IsAngleBetween(0, 350, 10));
    EXPECT_FALSE(MU::IsAngleBetween(180, 350, 10));
    // The starting angle itself does not count as between.
    EXPECT_FALSE(MU::IsAngleBetween(350, 350, 10));
    EXPECT_NEAR(MU::AngleY({1, 0, 0}, {0, 1, 0}), 45, 1e-4);
    // Halves go to the even multiple: 2.5 becomes 2, and 7.5 / 5 = 1.5 becomes 2, which is 10.
    EXPECT_EQ(MU::RoundToNearest(2.5f, 1), 2);
    EXPECT_EQ(MU::RoundToNearest(7.5f, 5), 10);
    // Rising at 10 against a gravity of 10 takes 1 s, and falling as long again; 2 s at speed 2 is
    // 4.
    EXPECT_EQ(MU::CalcJumpDistance(2, 10, 10), 4);
    // The points cover the rise only, from the start to the top. The middle one is at 0.5 s: x = 1
    // + 2 * 0.5 = 2, y = 10 * 0.5 - 5 * 0.25 = 3.75.
    const auto path = MU::GetJumpTrajectory(2, 10, 10, 3, {1, 0, 0});
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[1], glm::vec3(2, 3.75f, 0));
    EXPECT_EQ(path[2], glm::vec3(3, 5, 0));
    EXPECT_EQ(MU::GetJumpTrajectory(2, 10, 10, 1).size(), 1u);
}

TEST(MathUtil, StatisticsAndInverseNormal) {
    EXPECT_EQ(MU::Median(std::vector<float>{5, 1, 3, 2, 4}), 3);
    EXPECT_EQ(MU::Median(std::vector<float>{4, 1, 3, 2}), 2);
    EXPECT_THROW(MU::Median(std::vector<float>{}), std::invalid_argument);
    // This overload takes a variance and returns its root.
    EXPECT_EQ(MU::StdDev(4.0f), 2);

    EXPECT_EQ(MU::NormsInv(0.5f, 10, 2), 10);
    EXPECT_EQ(MU::NormsInv(0.3f, 10, 0), 10);
    EXPECT_EQ(MU::NormsInv(0, 0, 1), -INFINITY);
    const std::pair<float, double> quantiles[] = {
        {0.975f, 1.9599639845}, {0.3f, -0.5244005127}, {0.001f, -3.0902323062}, {1e-20f, -9.2623400898}};
    // The tolerance grows with the quantile, so the far tail near -9.26 is held to the same
    // relative accuracy as -0.52.
    for (auto [p, z] : quantiles)
        EXPECT_NEAR(MU::NormsInv(p, 0, 1), z, 2e-5 * std::fabs(z)) << p;
    try {
        MU::NormsInv(1.5f, 0, 1);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The probality p must be bigger than 0 and smaller than 1");
    }
    EXPECT_THROW(MU::NormsInv(0.5f, 0, -1), std::invalid_argument);
}

}  // namespace
