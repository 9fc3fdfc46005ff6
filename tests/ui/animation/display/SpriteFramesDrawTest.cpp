// A flip-book's frames as drawn, on a world sprite and on a sprite widget.
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "ui/animation/SpriteAnimation.h"
#include "ui/animation/UISpriteAnimationEx.h"

namespace Tavik {
namespace {

using engine::Color;
namespace w = engine::widgets;

class SpriteFramesDrawTest : public w::WidgetDrawTest {};

// Left a world sprite, right a widget, both flipping between a full square and a circle, whose
// corners are empty: a corner pixel tells the frame.
TEST_F(SpriteFramesDrawTest, EachFrameShowsItsPicture) {
    root->camera().backgroundColor = {0, 0, 0, 1};
    engine::Object& world = Child("world", nullptr, {-120, 0});
    world.setLocalScale({100, 100, 1});
    auto& renderer = world.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
        s.setSprite("ui/glow");
        s.drawMode = engine::gfx::SpriteDrawMode::Sliced;  // every frame at 128 pixels
        s.size = {1.28f, 1.28f};
        s.color = {1, 0.5f, 0, 1};
    });
    world.AddComponent<SpriteAnimation>([&](SpriteAnimation& a) {
        a.sprTarget = &renderer;
        a.fps = 2;
        a.frames = {{"ui/circle", 0}, {"ui/white", 0}};
    });
    auto& widget = Make<w::SpriteWidget>("widget", nullptr, {120, 0}, {128, 128}, [](w::SpriteWidget& s) {
        s.setSprite("ui/glow");
        s.color = {0, 0.5f, 1, 1};
    });
    widget.object().AddComponent<UISpriteAnimationEx>([&](UISpriteAnimationEx& a) {
        a.sprTarget = &widget;
        a.fps = 2;
        a.useSnap = false;
        a.frames = {{"circle", 0}, {"white", 0}};
    });

    const glm::vec2 worldCorner{-120 - 50, 50}, widgetCorner{120 + 50, 50};
    engine::gfx::Image circles = Frame();
    EXPECT_PIXEL(circles, glm::vec2(-120, 0), Color(1, 0.5f, 0, 1));
    EXPECT_PIXEL(circles, glm::vec2(120, 0), Color(0, 0.5f, 1, 1));
    EXPECT_PIXEL(circles, worldCorner, Color(0, 0, 0, 1));
    EXPECT_PIXEL(circles, widgetCorner, Color(0, 0, 0, 1));

    for (int i = 0; i < 31; ++i)
        Frame();
    engine::gfx::Image squares = Frame();  // half a second on: the second frame
    EXPECT_PIXEL(squares, worldCorner, Color(1, 0.5f, 0, 1));
    EXPECT_PIXEL(squares, widgetCorner, Color(0, 0.5f, 1, 1));
}

}  // namespace
}  // namespace Tavik
