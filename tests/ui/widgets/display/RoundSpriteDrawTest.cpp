// A rounded sprite's ends as drawn.
#include "engine/graphics/Camera.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "ui/widgets/UIRoundSprite.h"

namespace Tavik {
namespace {

using engine::Color;
namespace w = engine::widgets;

class RoundSpriteDrawTest : public w::WidgetDrawTest {};

TEST_F(RoundSpriteDrawTest, TheEndsAreCutRoundAndTheMiddleIsFull) {
    root->camera().backgroundColor = {0, 0, 0, 1};
    auto& pill = Make<UIRoundSprite>("pill", nullptr, {0, 0}, {300, 80}, [](UIRoundSprite& s) {
        s.setSprite("ui/white");
        s.color = {1, 1, 0, 1};
        s.setRound(40);
    });
    const Color yellow{1, 1, 0, 1}, black{0, 0, 0, 1};
    // The picture is stretched from a few pixels, so its outermost pixels are soft: probes keep
    // clear of the rectangle's edges except where a cut corner must be empty.
    engine::gfx::Image round = Frame();
    EXPECT_PIXEL(round, glm::vec2(0, 0), yellow);
    EXPECT_PIXEL(round, glm::vec2(-128, 0), yellow);   // towards the tip of the left end
    EXPECT_PIXEL(round, glm::vec2(128, 0), yellow);    // and of the right
    EXPECT_PIXEL(round, glm::vec2(-120, 25), yellow);  // inside the quarter circle
    EXPECT_PIXEL(round, glm::vec2(-100, 28), yellow);  // the flat edge runs to the ends' start
    EXPECT_PIXEL(round, glm::vec2(-146, 36), black);   // the corners are cut away
    EXPECT_PIXEL(round, glm::vec2(146, -36), black);
    EXPECT_PIXEL(round, glm::vec2(-140, 34), black);

    pill.setRound(0);
    const engine::gfx::Image square = Frame();
    EXPECT_GT(At(square, {-146, 36}).r, 0.3f);
    EXPECT_GT(At(square, {-140, 34}).r, 0.5f);
}

}  // namespace
}  // namespace Tavik
