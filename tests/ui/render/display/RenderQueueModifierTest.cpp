// Renderers kept in front of or behind a widget, as drawn.
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "ui/render/RenderQueueModifier.h"

namespace Tavik {
namespace {

using engine::Color;

// The two squares share a center, so the pixel there tells which of them was drawn last.
class RenderQueueModifierTest : public engine::widgets::WidgetDrawTest {
protected:
    /// A red backdrop widget and, over the same square, a blue sprite that follows it.
    RenderQueueModifier& Setup(RenderQueueModifier::RenderType type) {
        // The backdrop reaches 50 pixels from the center and the sprite 30, so at x = 40 the
        // backdrop shows alone.
        auto& backdrop = Make<engine::widgets::SpriteWidget>("backdrop", nullptr, {0, 0}, {100, 100}, [](auto& w) {
            w.setSprite("ui/white");
            w.color = {1, 0, 0, 1};
        });
        engine::Object& coin = Child("coin");
        coin.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
            s.setSprite("ui/white");
            s.drawMode = engine::gfx::SpriteDrawMode::Sliced;
            s.size = {60, 60};
            s.color = {0, 0, 1, 1};
        });
        // Target and type are set in the callback, so the modifier knows both from its first
        // update.
        return coin.AddComponent<RenderQueueModifier>([&](RenderQueueModifier& m) {
            m.SetTarget(&backdrop);
            m.type = type;
        });
    }
};

TEST_F(RenderQueueModifierTest, AFollowerInFrontDrawsOverItsWidget) {
    RenderQueueModifier& modifier = Setup(RenderQueueModifier::RenderType::Front);
    EXPECT_EQ(modifier.lastQueue(), 0);  // nothing drawn yet, nothing followed
    // The widget has to be drawn once before there is a queue to follow. The first frame provides
    // it, and the second is the one judged.
    Frame();
    const engine::gfx::Image image = Frame();
    EXPECT_EQ(modifier.lastQueue(), 4000);
    // The number must also reach the renderer's material, since that is what orders the drawing.
    EXPECT_EQ(modifier.renderers().front()->material()->renderQueue(), 4000);
    EXPECT_PIXEL(image, glm::vec2(0, 0), (Color{0, 0, 1, 1}));
    // Red beside the sprite shows that the backdrop is drawn too and the blue center is not just a
    // missing widget.
    EXPECT_PIXEL(image, glm::vec2(40, 0), (Color{1, 0, 0, 1}));
}

TEST_F(RenderQueueModifierTest, AFollowerBehindIsCoveredByItsWidget) {
    RenderQueueModifier& modifier = Setup(RenderQueueModifier::RenderType::Back);
    Frame();
    const engine::gfx::Image image = Frame();
    // A lower queue is drawn earlier, so the larger backdrop then paints over the whole sprite.
    EXPECT_EQ(modifier.lastQueue(), 2000);
    EXPECT_PIXEL(image, glm::vec2(0, 0), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace Tavik
