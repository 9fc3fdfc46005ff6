// What a flashed and an outlined sprite look like.
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "ui/render/SpriteFlash.h"
#include "ui/render/SpriteOutlineDetail.h"

namespace Tavik {
namespace {

using engine::Color;

class SpriteEffectsDrawTest : public engine::widgets::WidgetDrawTest {
protected:
    /// A 128-pixel circle at the centre of a black screen, drawn by the UI camera.
    engine::SpriteRenderer& Circle(Color color) {
        // The black, opaque background is what the probes outside the circle compare against, so
        // changing it breaks the checks that nothing is drawn there.
        root->camera().backgroundColor = {0, 0, 0, 1};
        engine::Object& o = Child("circle");
        o.setLocalScale({100, 100, 1});
        return o.AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& s) {
            s.setSprite("ui/circle");
            s.color = color;
        });
    }
};

TEST_F(SpriteEffectsDrawTest, AFlashTurnsTheSpriteToItsColourAndFadesBack) {
    engine::SpriteRenderer& sprite = Circle({1, 0, 0, 1});
    sprite.setSharedMaterial(engine::gfx::Material::Create("SpriteEffect"));
    auto& flash = sprite.object().AddComponent<SpriteFlash>([](SpriteFlash& f) {
        f.color = {1, 1, 1, 1};
        f.duration = 1;
    });
    EXPECT_PIXEL(Frame(), glm::vec2(0, 0), Color(1, 0, 0, 1));
    flash.Flash();
    engine::gfx::Image first = Frame();
    // The amount is read after the frame is drawn, so the expected colour follows the flash as it
    // stands rather than a fixed value. Red blended toward white by an amount a is (1, a, a): at
    // 0.95 the pixel should be (1, 0.95, 0.95).
    const float amount = flash.material()->GetFloat("_FlashAmount");
    EXPECT_GT(amount, 0.9f);
    EXPECT_PIXEL(first, glm::vec2(0, 0), Color(1, amount, amount, 1));
    EXPECT_PIXEL(first, glm::vec2(-62, 62), Color(0, 0, 0, 1));  // the shape is kept
    // Seventy further frames outlast the flash's duration of 1, after which the sprite must be
    // plain red again.
    for (int i = 0; i < 70; ++i)
        Frame();
    EXPECT_PIXEL(Frame(), glm::vec2(0, 0), Color(1, 0, 0, 1));
}

TEST_F(SpriteEffectsDrawTest, AnOutlineRingsTheShapeWhileEnabled) {
    engine::SpriteRenderer& sprite = Circle({1, 1, 1, 1});
    auto& outline = sprite.object().AddComponent<SpriteOutlineDetail>([&](SpriteOutlineDetail& o) {
        o.spriteRenderer = &sprite;
        o.outlineSize = 6;
        o.color = {0, 1, 0, 1};
    });
    // The circle's picture leaves a margin inside its 128 pixels; probe just outside its edge.
    engine::gfx::Image ringed = Frame();
    // The scan walks inward from x 63 to 31 and stops at the first pixel close to pure green, so
    // ringAt is the outermost such pixel. It stays -1 when none is found, and the ASSERT then ends
    // the test before the later probes use it as a coordinate.
    int ringAt = -1;
    for (int x = 63; x > 30; --x) {
        if (WidgetDrawTest::Near(At(ringed, {static_cast<float>(x), 0}), Color(0, 1, 0, 1), 0.1f)) {
            ringAt = x;
            break;
        }
    }
    ASSERT_GT(ringAt, 0) << "no green ring on the right of the circle";
    EXPECT_PIXEL(ringed, glm::vec2(0, 0), Color(1, 1, 1, 1));
    EXPECT_PIXEL(ringed, glm::vec2(-ringAt, 0), Color(0, 1, 0, 1));  // all round
    EXPECT_PIXEL(ringed, glm::vec2(0, ringAt), Color(0, 1, 0, 1));
    EXPECT_PIXEL(ringed, glm::vec2(63, 63), Color(0, 0, 0, 1));

    outline.setEnabled(false);
    engine::gfx::Image plain = Frame();
    // The same pixel that was green must now be background, which shows that the ring lay outside
    // the circle and not over its edge.
    EXPECT_PIXEL(plain, glm::vec2(ringAt, 0), Color(0, 0, 0, 1));
    EXPECT_PIXEL(plain, glm::vec2(0, 0), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace Tavik
