// The circle prototype's run: circles coming in, the scroll speeding up, removal at the dead line,
// the end of the run, and the cubes that draw a circle.
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "foundation/math/MathUtil.h"
#include "game/prototype/ZZ.h"

namespace {

using P3::ZZ;

class CirclePrototypeTest : public EngineTest {
protected:
    ZZ& Run() {
        // The seed is set before the run exists, so its random radii, bar counts and gaps repeat
        // from one test run to the next.
        Tavik::MathUtil::rnd().Seed(11);
        return scene().CreateObject("run").AddComponent<ZZ>([&](ZZ& z) { z.setColors(red, blue); });
    }
    /// Frames of a tenth of a second.
    void Tenths(int n) { Frames(n, 0.1); }

    std::shared_ptr<engine::gfx::Material> red = engine::gfx::Material::Create("Sprite");
    std::shared_ptr<engine::gfx::Material> blue = engine::gfx::Material::Create("Sprite");
};

TEST_F(CirclePrototypeTest, NothingScrollsInTheFirstSecondAndTheSecondCircleComesAfterTheGap) {
    ZZ& run = Run();
    Tenths(1);
    ASSERT_EQ(run.circles.size(), 1u);  // the first circle comes at once
    EXPECT_EQ(run.playerCircle, run.circles[0]);
    const ZZ::Circle& first = *run.circles[0];
    EXPECT_GE(first.r, 20);
    EXPECT_LE(first.r, 30);
    // The lower edge starts at y 90 whatever the size: a radius of 25 puts the centre at 115.
    EXPECT_FLOAT_EQ(first.p.y, 90 + first.r);
    EXPECT_GE(first.num, 1);
    EXPECT_LE(first.num, 4);
    // Noted while the first circle is alone, since this is the distance the second one has to wait
    // for.
    const float gap = run.circleAddDist;
    EXPECT_GE(gap, 30);
    EXPECT_LE(gap, 50);
    // With the frame above this makes 0.9 s, still inside the first second, in which the score
    // stands still.
    Tenths(8);
    EXPECT_EQ(run.score, 0);

    // The time limit ends the loop if no circle ever comes, and the check after it then reports
    // the failure.
    while (run.circles.size() < 2 && run.elapsedTime < 60)
        Tenths(1);
    ASSERT_EQ(run.circles.size(), 2u);
    EXPECT_GE(run.score, gap);
    EXPECT_LT(run.score, gap + 2 * run.difficulty * 0.12f);  // within the frame that crossed it and the next
    EXPECT_EQ(run.playerCircle->next.lock(), run.circles[1]);
}

TEST_F(CirclePrototypeTest, TheScrollIsFasterWhileThePlayersCircleIsBelowTheMidline) {
    ZZ& run = Run();
    // Stopping at 2.5 s keeps both measured frames away from a whole second, where the difficulty
    // would change between them.
    Tenths(25);  // two whole seconds played
    ASSERT_EQ(run.difficulty, 2);
    float before = run.score;
    Tenths(1);
    EXPECT_NEAR(run.score - before, 2 * 0.1f * 12 * 0.1f, 1e-4);  // 1.2 x difficulty a second
    // The player's circle is put below the midline by hand. The frame's scroll grows from 0.24 to
    // 0.384, and the circle must sink by that same amount, to -10.384.
    run.playerCircle->p.y = -10;
    before = run.score;
    const float y = run.playerCircle->p.y;
    Tenths(1);
    EXPECT_NEAR(run.score - before, 1.6f * 2 * 0.1f * 12 * 0.1f, 1e-4);
    EXPECT_NEAR(run.playerCircle->p.y, y - (run.score - before), 1e-4);
}

TEST_F(CirclePrototypeTest, CirclesLeaveAtTheDeadLineAndThePlayersFallEndsTheRun) {
    ZZ& run = Run();
    bool playerLeftFirst = false;
    while (!run.isDead && run.elapsedTime < 600) {
        Tenths(1);
        // A circle leaves the list once its lower edge passes the dead line, but the run ends only
        // when the player's centre does. With a radius of 25 the player's circle is unlisted 25
        // units early, yet the run still holds it and it keeps sinking.
        const bool listed = std::find(run.circles.begin(), run.circles.end(), run.playerCircle) != run.circles.end();
        if (!listed && !run.isDead)
            playerLeftFirst = true;
        for (const auto& c : run.circles)
            EXPECT_GE(c->p.y, run.deadline + c->r);
    }
    EXPECT_TRUE(run.isDead);
    EXPECT_TRUE(playerLeftFirst);  // removed while its centre was still above the line
    EXPECT_LT(run.playerCircle->p.y, run.deadline);

    // The run is frozen.
    const float score = run.score;
    const std::size_t count = run.circles.size();
    Tenths(10);
    EXPECT_EQ(run.score, score);
    EXPECT_EQ(run.circles.size(), count);
}

TEST_F(CirclePrototypeTest, ThePlayersCircleAndTheNextAreBlueAndTheBarsLieRoundTheCircle) {
    ZZ& run = Run();
    while (run.circles.size() < 3 && run.elapsedTime < 120)
        Tenths(1);
    ASSERT_GE(run.circles.size(), 3u);
    // Compares the shared material itself, so a copy with the same colour would not count as
    // equal.
    auto colourOf = [](ZZ::Circle& c) { return c.box().GetComponent<engine::MeshRenderer>()->sharedMaterial(); };
    EXPECT_EQ(colourOf(*run.circles[0]), blue);
    EXPECT_EQ(colourOf(*run.circles[1]), blue);
    EXPECT_EQ(colourOf(*run.circles[2]), red);

    // The third circle is neither the player's nor the next one, so its box is red like its bars.
    ZZ::Circle& c = *run.circles[2];
    EXPECT_EQ(c.box().position(), c.p);
    EXPECT_EQ(c.box().localScale(), glm::vec3(3, 3, 3));
    ASSERT_EQ(static_cast<int>(c.bars.size()), c.num);
    for (int i = 0; i < c.num; ++i) {
        engine::Object& bar = *c.bars[static_cast<std::size_t>(i)];
        // The bars share the full turn evenly, starting at the circle's own angle: four bars stand
        // a quarter turn apart.
        const float angle = c.a + static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(c.num);
        EXPECT_NEAR(glm::distance(bar.position(), c.p), c.r, 1e-3);
        EXPECT_NEAR(bar.position().x, c.p.x + std::cos(angle) * c.r, 1e-3);
        EXPECT_NEAR(bar.localScale().x, c.l * 3, 1e-4);
        EXPECT_EQ(bar.GetComponent<engine::MeshRenderer>()->sharedMaterial(), red);
        // Each bar lies along the circle: its long side is square to the radius.
        const glm::vec3 along = bar.rotation() * glm::vec3(1, 0, 0);
        EXPECT_NEAR(glm::dot(along, glm::normalize(bar.position() - c.p)), 0, 1e-3);
    }
}

TEST_F(CirclePrototypeTest, DisposingACircleDestroysItsCubes) {
    ZZ& run = Run();
    Tenths(1);
    ZZ::Circle& c = *run.circles[0];
    // Box and bar are fetched before the disposal, because it empties the list of bars. Both
    // objects can still be asked straight afterwards whether they are being destroyed.
    engine::Object& box = c.box();
    engine::Object* bar = c.bars.at(0).TryGet();
    c.Dispose();
    EXPECT_TRUE(box.IsBeingDestroyed());
    EXPECT_TRUE(bar->IsBeingDestroyed());
    EXPECT_TRUE(c.bars.empty());
    // Nothing has scrolled in the first tenth of a second, so the score goes from 0 to 5. The run
    // must still take points after its first circle has lost its cubes.
    run.IncrScore(5);
    EXPECT_EQ(run.score, 5);
}

}  // namespace
