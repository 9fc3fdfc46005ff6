// A sprite's pixels copied out of its atlas.
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "ui/widgets/WTKExtension.h"

namespace Tavik {
namespace {

// Compares the pixels that WTKExtension::ToTexture2D gives for the ui/circle sprite with the same
// pixels of its atlas, for both values of useAlpha.
class ToTextureTest : public engine::widgets::WidgetDrawTest {};

TEST_F(ToTextureTest, TheSpritesPixelsAreCopiedAndClearOnesMayTurnWhite) {
    auto& circle = Make<engine::widgets::SpriteWidget>("circle", nullptr, {0, 0}, {10, 10},
                                                       [](auto& w) { w.setSprite("ui/circle"); });
    // ReadPixels below needs the atlas texture, so the test stops here when it can't be had.
    ASSERT_TRUE(circle.atlas()->EnsureTexture());
    const engine::gfx::Image atlas = circle.atlas()->texture()->ReadPixels();
    // The rect gives the sprite's place in the atlas, so pixel (i, j) of the copy belongs to (x0 +
    // i, y0 + j) there.
    const engine::Rect r = circle.sprite()->rect;
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);

    for (bool useAlpha : {true, false}) {
        SCOPED_TRACE(useAlpha);
        const auto texture = WTKExtension::ToTexture2D(circle, useAlpha);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), static_cast<int>(r.width));
        EXPECT_EQ(texture->height(), static_cast<int>(r.height));
        const engine::gfx::Image copy = texture->ReadPixels();
        EXPECT_EQ(atlas.Pixel(x0, y0).a, 0);  // a corner outside the circle is clear
        if (useAlpha)
            EXPECT_EQ(copy.Pixel(0, 0).a, 0);
        else
            EXPECT_EQ(copy.Pixel(0, 0), (engine::Color{1, 1, 1, 1}));
        // c is half the width but picks the row too, so the rect needs more than c + 7 rows: one
        // of 64 by 64 is probed at (32, 39).
        const int c = static_cast<int>(r.width / 2);
        EXPECT_EQ(copy.Pixel(c, c + 7), atlas.Pixel(x0 + c, y0 + c + 7));  // rows keep their order
    }
}

}  // namespace
}  // namespace Tavik
