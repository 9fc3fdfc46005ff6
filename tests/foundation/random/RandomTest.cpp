/*
 * Checks the random generators and the PRNG wrapper that turns their draws into ranges, choices,
 * texts and distributions. Generators are compared by the sequences they give after seeding. The
 * wrapper is mostly run on a scripted generator, so each expected result can be worked out by hand
 * from a known draw. The last test runs the TestPRNG component for one frame and reads its report
 * from the log.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/Random.h"
#include "foundation/random/EngineRandom.h"
#include "foundation/random/MersenneTwister.h"
#include "foundation/random/PRNG.h"
#include "foundation/random/SystemRandom.h"
#include "foundation/random/TestPRNG.h"
#include "foundation/random/Xor128.h"
#include "foundation/random/XorshiftPlus.h"

namespace {

/// Answers the values it is given, in turn, and counts the draws.
class Scripted final : public Tavik::IRandomNumberGenerator {
public:
    explicit Scripted(std::vector<float> values) : values(std::move(values)) {}
    void Seed(std::uint32_t) override {}
    void Seed(std::string_view) override {}
    // The list starts over when it runs out, so one value serves any number of draws. It must hold
    // at least one, as its size is the divisor.
    float Next() override { return values.at(draws++ % values.size()); }
    std::vector<float> values;
    std::size_t draws = 0;
};

// Drawing moves the generator on, so a second call with the same one continues its sequence
// instead of repeating it.
template <class G>
std::vector<float> Draws(G& g, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i)
        out.push_back(g.Next());
    return out;
}

TEST(RandomTest, GeneratorsRepeatFromTheirSeeds) {
    Tavik::Xor128 a(42), b(42), c(43);
    EXPECT_EQ(Draws(a, 8), Draws(b, 8));
    EXPECT_NE(Draws(a, 8), Draws(c, 8));

    Tavik::Xor128 text, three;
    // The character codes of A and B are 65 and 66, and 65 xor 66 is 3, the number the other
    // generator is seeded with.
    text.Seed("AB");
    three.Seed(3u);
    EXPECT_EQ(Draws(text, 4), Draws(three, 4));

    // A zero seed does not leave every word at 0; a reset does, by intent.
    Tavik::Xor128 zero(0);
    const auto drawn = Draws(zero, 8);
    // The set keeps distinct values only; a size of 1 would mean that all eight draws were the
    // same.
    EXPECT_NE(std::set<float>(drawn.begin(), drawn.end()).size(), 1u);
    zero.Reset();
    EXPECT_EQ(Draws(zero, 3), std::vector<float>(3, 0.0f));

    // These two are built from different seeds, and one is seeded twice more, yet they agree:
    // seeding has no effect on this generator.
    Tavik::XorshiftPlus x0(0), x1(1);
    x1.Seed(99u);
    x1.Seed("ignored");
    EXPECT_EQ(Draws(x0, 8), Draws(x1, 8));

    Tavik::SystemRandom s1(5), s2(9);
    s2.Seed(5u);
    EXPECT_EQ(Draws(s1, 8), Draws(s2, 8));

    for (float v : Draws(x0, 1000))
        EXPECT_TRUE(v >= 0 && v < 1) << v;
}

TEST(RandomTest, MersenneTwisterGivesTheReferenceSequence) {
    Tavik::MersenneTwister mt(5489);
    mt.Seed(1u);  // changes nothing
    const std::uint32_t expected[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    for (std::uint32_t e : expected)
        EXPECT_EQ(mt.NextWord(), e);
    // Five words are already taken and this loop takes 9994 more, so the next one is number 10000.
    for (int i = 5; i < 9999; ++i)
        mt.NextWord();
    EXPECT_EQ(mt.NextWord(), 4123659995u);  // the 10000th word, across several regenerations
}

TEST(RandomTest, EngineRandomIsTheSharedGenerator) {
    Tavik::EngineRandom r(77);
    const float first = r.Next();
    // Building r with 77 seeded the shared generator. Seeding that again with 77 replays the same
    // first value, which shows that r has no state of its own.
    engine::Random::Shared().Seed(77);
    EXPECT_EQ(engine::Random::Shared().Value(), first);
}

TEST(RandomTest, RangesStayInsideTheirEnds) {
    struct Case {
        int min, max;
        float draw;
        int expected;
    };
    // Both ends can be drawn, so 0..9 has 10 steps and 0.55 * 10 = 5.5 gives 5. For -5..-1 there
    // are 5 steps: 0.3 * 5 = 1.5 gives step 1, which is -4. A draw of 1 would give step 5 and is
    // held at -1. Swapped ends give the same result.
    const Case cases[] = {
        {0, 9, 0.0f, 0},  {0, 9, 0.55f, 5},   {0, 9, 1.0f, 9},  // exactly 1 is the upper end, not one past
        {9, 0, 0.55f, 5}, {-5, -1, 0.0f, -5}, {-5, -1, 0.99f, -1}, {-5, -1, 1.0f, -1}, {-5, -1, 0.3f, -4},
    };
    for (const auto& c : cases) {
        Tavik::PRNG<Scripted> p(Scripted({c.draw}));
        EXPECT_EQ(p.Range(c.min, c.max), c.expected) << c.min << ".." << c.max << " at " << c.draw;
    }

    Tavik::PRNG<Scripted> p(Scripted({0.5f}));
    EXPECT_EQ(p.Range(3, 3), 3);
    EXPECT_EQ(p.Range(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(p.generator().draws, 0u);  // equal ends draw nothing
    EXPECT_FLOAT_EQ(p.Range(4.0f, 2.0f), 3.0f);

    // Two spans as one: 0..2 then (10..12]. A draw of 0.7 over the 5 steps gives 3, past the
    // first span, so it lands on 11.
    Tavik::PRNG<Scripted> two(Scripted({0.7f}));
    EXPECT_EQ(two.Range(0, 2, 10, 12), 11);
    // The spans are 1 long each, 2 together. 0.7 * 2 = 1.4 is 0.4 past the first span, so the
    // result is 5 + 0.4.
    EXPECT_NEAR(two.Range(0.0f, 1.0f, 5.0f, 6.0f), 5.4f, 1e-5f);

    Tavik::PRNG<Tavik::Xor128> wide(Tavik::Xor128(3));
    for (int i = 0; i < 2000; ++i) {
        const int v = wide.Range(-3, 3);
        ASSERT_TRUE(v >= -3 && v <= 3) << v;
    }
}

TEST(RandomTest, ChoicesAndTexts) {
    // The two values alternate over all calls on p, so adding or moving a call that draws changes
    // the results below it.
    Tavik::PRNG<Scripted> p(Scripted({1.0f, 0.0f}));
    const int nums[] = {7, 8, 9};
    EXPECT_EQ(p.Choice(nums), 9);  // a draw of 1 still names an element
    EXPECT_EQ(p.Choice(nums), 7);
    // The empty choice throws before it draws. Otherwise the next call would get 0 instead of 1.
    EXPECT_THROW(p.Choice(std::span<const int>()), std::out_of_range);

    // r = Range(10): 0 and 10 for the two draws. Zero weights never win.
    const int weights[] = {0, 3, 0, 7};
    // The weights add up to 10. At r = 10 the last entry wins, and at r = 0 the first entry is
    // passed over because its weight is 0, which leaves index 1.
    EXPECT_EQ(p.Choice(weights, 10), 3);
    EXPECT_EQ(p.Choice(weights, 10), 1);
    const int none[] = {0, 0};
    EXPECT_THROW(p.Choice(none, 10), std::invalid_argument);

    EXPECT_EQ(p.RandomString(0), "");
    Tavik::PRNG<Scripted> q(Scripted({0.0f, 1.0f}));
    EXPECT_EQ(q.RandomString(2), "a?");
    EXPECT_EQ(Tavik::PRNG<Scripted>::AVAILABLE_CHARS.size(), 92u);
    EXPECT_EQ(Tavik::PRNG<Scripted>::AVAILABLE_ALPHA_CHARS.back(), 'Z');

    Tavik::PRNG<Scripted> coin(Scripted({0.3f}));
    // A chance equal to the draw still counts as true; a chance below it does not.
    EXPECT_TRUE(coin.RandomBool(0.3f));
    EXPECT_FALSE(coin.RandomBool(0.2f));
    EXPECT_FALSE(coin.RandomBool(0.0f));
    EXPECT_EQ(coin.RandomPN(), -1);
}

TEST(RandomTest, TriangularAndGauss) {
    Tavik::PRNG<Scripted> p(Scripted({0.5f}));
    EXPECT_FLOAT_EQ(p.Triangular(), 0.5f);
    Tavik::PRNG<Scripted> q(Scripted({0.25f}));
    EXPECT_FLOAT_EQ(q.Triangular(0, 10, 10.0f), 5.0f);  // 10 * sqrt(0.25)
    EXPECT_FLOAT_EQ(q.Triangular(4, 4, 4.0f), 4.0f);

    // One pair of draws serves two calls; a draw of exactly 1 does not take the log of 0.
    Tavik::PRNG<Scripted> g(Scripted({0.25f, 1.0f}));
    const float first = g.Gauss(0, 1);
    const float second = g.Gauss(10, 2);
    EXPECT_EQ(g.generator().draws, 2u);
    EXPECT_TRUE(std::isfinite(first));
    EXPECT_NEAR(first, 0, 1e-5f);  // cos(pi / 2) * r
    // The second call uses the sine half of the pair. sin(pi / 2) is 1, so the value is 10 + 2 * r
    // and lies above the mean.
    EXPECT_GT(second, 10);
    g.Gauss(0, 1);
    EXPECT_EQ(g.generator().draws, 4u);
}

class TestPRNGTest : public EngineTest {};

TEST_F(TestPRNGTest, BenchmarksEveryGeneratorOnStart) {
    engine::Log::SetEcho(false);
    std::vector<std::string> lines;
    engine::Log::AddListener(
        engine::Log::Listener([&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); }));
    // The count is set in the callback so that it is in place before the frame in which the
    // benchmark starts.
    auto& bench =
        scene().CreateObject("bench").AddComponent<Tavik::TestPRNG>([](Tavik::TestPRNG& t) { t.count = 2000; });
    Frames(1);
    ASSERT_GE(bench.maxTime(), 0);
    std::vector<std::string> reports;
    // Other log lines may reach the listener too, so the report lines are picked out by their
    // dash. There is one for each of five generators.
    for (const auto& l : lines)
        if (l.find(" - ") != std::string::npos)
            reports.push_back(l);
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_NE(reports[0].find(" - EngineRandom: 100.00% / repeat="), std::string::npos) << reports[0];
    EXPECT_NE(reports[4].find("XorshiftPlus"), std::string::npos);
}

}  // namespace
