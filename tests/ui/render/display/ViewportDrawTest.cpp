// A camera given part of the screen by a viewport rule, and one fitted to a sprite's bounds.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "ui/render/CameraViewport.h"
#include "ui/render/ViewportConfig.h"
#include "ui/render/ViewportSpriteBoundFit.h"

namespace Tavik {
namespace {

using engine::Color;

class ViewportDrawTest : public engine::widgets::WidgetDrawTest {
protected:
    static constexpr int kWorld = 8;

    /// A world camera on its own layer, under the UI, clearing to dark blue.
    engine::Camera& WorldCamera() {
        root->camera().clearFlags = engine::Camera::Clear::Nothing;
        engine::Object& o = engine->activeScene().CreateObject("world camera");
        o.setLocalPosition({0, 0, -10});
        return o.AddComponent<engine::Camera>([](engine::Camera& c) {
            c.cullingMask = 1 << kWorld;
            c.backgroundColor = {0, 0, 0.5f, 1};
            c.orthographicSize = 1;
        });
    }
    engine::SpriteRenderer& Board(glm::vec2 size) {
        engine::Object& o = engine->activeScene().CreateObject("board");
        o.setLayer(kWorld);
        return o.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
            s.setSprite("ui/white");
            s.drawMode = engine::gfx::SpriteDrawMode::Sliced;  // crisp edges
            s.size = size;
            s.color = {1, 0.5f, 0, 1};
        });
    }
};

TEST_F(ViewportDrawTest, ARuleGivesTheCameraTheLowerPartOfTheScreen) {
    ViewportRule rule;
    rule.width = 540;
    rule.height = 960;
    rule.offset = {0, 480, 540, 480};  // the lower half, counted from the top
    ViewportConfig::instance().rules = {rule};
    engine::Camera& camera = WorldCamera();
    camera.object().AddComponent<CameraViewport>();
    engine::gfx::Image image = Frame();
    EXPECT_PIXEL(image, glm::vec2(0, -240), Color(0, 0, 0.5f, 1));
    EXPECT_PIXEL(image, glm::vec2(0, 240), Color(0, 0, 0, 1));  // not drawn on: the frame's black
}

TEST_F(ViewportDrawTest, AFittedCameraShowsAllOfTheSpriteTouchingTwoEdges) {
    engine::Camera& camera = WorldCamera();
    engine::SpriteRenderer& board = Board({4, 4});  // square on a tall screen: its width fits
    camera.object().AddComponent<ViewportSpriteBoundFit>([&](ViewportSpriteBoundFit& f) {
        f.cameraBoundSprite = &board;
        f.cam = &camera;
    });
    engine::gfx::Image image = Frame();
    const Color orange{1, 0.5f, 0, 1}, blue{0, 0, 0.5f, 1};
    EXPECT_PIXEL(image, glm::vec2(-266, 0), orange);  // edge to edge across
    EXPECT_PIXEL(image, glm::vec2(266, 0), orange);
    EXPECT_PIXEL(image, glm::vec2(0, 266), orange);  // 540 pixels high
    EXPECT_PIXEL(image, glm::vec2(0, 274), blue);
    EXPECT_PIXEL(image, glm::vec2(0, -274), blue);
}

}  // namespace
}  // namespace Tavik
