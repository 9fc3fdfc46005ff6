// The automatic player's own logic: where the careful player aims on a board it can see, and its
// command line and run lines.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "autoplay/LevelRun.h"
#include "autoplay/Options.h"
#include "autoplay/Players.h"

namespace {

using namespace autoplay;

// Checks how the careful player rates and picks a shot on hand-made boards, then how command lines
// are parsed and how a run's result survives being written as JSON and read back. The player tests
// share one path: Board() builds a Sight, the test changes its pieces, its boss or the next ball,
// ShotValue rates single angles, and CarefulAim picks an angle from the same sight with a seeded
// generator. Angles are in degrees and name the side a shot comes in from, so at 0 it meets what
// stands furthest out on the positive x side first.
SeenPiece Ball(float x, float y, int grade) {
    return SeenPiece{.pos = {x, y}, .radius = 0.5f, .kind = UnitType::Ball, .grade = grade};
}

/// A board with two touching balls of grade 2 on the right and lone balls of grade 1 elsewhere.
Sight Board() {
    Sight sight;
    sight.wheelRadius = 8;
    sight.linkReach = 1.1f;
    // The pair's centres are 1 apart, exactly two radii of 0.5, so they touch. The nearest lone
    // ball is about 3.9 away from them.
    sight.pieces = {Ball(3, 0.5f, 2), Ball(3, -0.5f, 2), Ball(-3, 0, 1), Ball(0, 3, 1), Ball(0, -3, 1)};
    sight.current = UnitType::Ball;
    sight.currentGrade = 2;
    return sight;
}

// The shorter way round the circle: 350 and 10 differ by 340, which gives 20.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(CarefulPlayer, AimsWhereTheBallJoinsTwoOfItsGrade) {
    const Sight sight = Board();
    const float best = ShotValue(sight, UnitType::Ball, 2, 0);
    EXPECT_GT(best, ShotValue(sight, UnitType::Ball, 2, 180)) << "a lone ball of another grade";
    for (std::uint32_t seed = 0; seed < 5; ++seed) {
        std::mt19937 chance(seed);
        const Aim aim = CarefulAim(sight, chance);
        EXPECT_LT(AngleGap(aim.degrees, 0), 30) << "seed " << seed << ": " << aim.degrees;
        // Each seed may pick its own angle, but that angle has to be worth exactly as much as 0.
        EXPECT_EQ(ShotValue(sight, UnitType::Ball, 2, aim.degrees), best) << "seed " << seed;
        EXPECT_FALSE(aim.swapFirst);
    }
}

TEST(CarefulPlayer, SeesWhatStandsInTheWayAndSwapsForTheBallThatFitsIt) {
    Sight sight = Board();
    for (float y = -2; y <= 2; y += 1)
        sight.pieces.push_back(Ball(5, y, 3));  // a linked wall of grade 3 in front of the pair
    for (float degrees : {0.0f, 15.0f, 345.0f})
        EXPECT_LT(ShotValue(sight, UnitType::Ball, 2, degrees), 1) << degrees << ": the wall is met first";
    // The ball in hand is still grade 2. Only the next one matches the wall, so aiming at the wall
    // pays off after a swap.
    sight.nextGrade = 3;
    std::mt19937 chance(3);
    const Aim aim = CarefulAim(sight, chance);
    EXPECT_TRUE(aim.swapFirst);
    EXPECT_LT(AngleGap(aim.degrees, 0), 30) << aim.degrees;
}

TEST(CarefulPlayer, PrefersTheBossWhileItsMissionIsOpen) {
    Sight sight = Board();
    sight.pieces = {Ball(0, 3, 1)};
    sight.boss = SeenBoss{.pos = {0, 0}, .radius = 1, .attackable = true, .life = 3};
    sight.wantsBoss = true;
    EXPECT_GT(ShotValue(sight, UnitType::Ball, 2, 0), ShotValue(sight, UnitType::Ball, 2, 90));
    // The mission stays open and the angle is the same, so this flag alone takes the value away.
    sight.boss->attackable = false;
    EXPECT_LT(ShotValue(sight, UnitType::Ball, 2, 0), 1) << "a shielded boss is not worth a shot";
}

TEST(AutoplayOptions, ReadsLevelListsAndRefusesNonsense) {
    // Ranges include both ends: 9-11 gives 9, 10 and 11.
    EXPECT_EQ(ParseOptions({"--levels", "1,4,9-11"}).levels, (std::vector<int>{1, 4, 9, 10, 11}));
    const Options o =
        ParseOptions({"--seeds", "20", "--first-seed", "7", "--player", "random", "--jobs", "3", "--json"});
    EXPECT_EQ(o.seeds, 20);
    EXPECT_EQ(o.firstSeed, 7u);
    EXPECT_EQ(o.player, PlayerKind::Random);
    EXPECT_EQ(o.jobs, 3);
    EXPECT_TRUE(o.json);
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{{"--levels", "5-2"},
                                                                                     {"--levels", "0"},
                                                                                     {"--levels", "1,,2"},
                                                                                     {"--seeds", "0"},
                                                                                     {"--seeds"},
                                                                                     {"--player", "lucky"},
                                                                                     {"--frames", "1e6"},
                                                                                     {"--fast"}})
        EXPECT_THROW(ParseOptions(bad), UsageError) << bad.front();
}

TEST(AutoplayRuns, ALineReadsBackAsItWasWritten) {
    const RunResult run{.level = 12, .seed = 3, .outcome = "clear", .shots = 9, .score = 2400, .stars = 3};
    // An empty error is left out of the line altogether.
    EXPECT_EQ(run.ToJson(), R"({"level":12,"seed":3,"outcome":"clear","shots":9,"score":2400,"stars":3})");
    RunResult stuck = run;
    stuck.outcome = "stuck";
    // The quotes inside the message have to be escaped on writing and restored on reading.
    stuck.error = "nothing moved \"here\"";
    const RunResult back = RunResult::FromJson(stuck.ToJson());
    EXPECT_EQ(back.outcome, "stuck");
    EXPECT_EQ(back.error, stuck.error);
    EXPECT_EQ(back.score, 2400);
    EXPECT_THROW(RunResult::FromJson("level 12"), std::runtime_error);
    // Valid JSON is not enough: a line without the other fields is refused too.
    EXPECT_THROW(RunResult::FromJson(R"({"level":1})"), std::runtime_error);
}

}  // namespace
