// What the swapped materials draw.
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "ui/render/MaterialCacheManager.h"

namespace Tavik {
namespace {

using engine::Color;

// Reads back drawn pixels, so it covers what the shaders do with the values the manager sets.
class MaterialSwapDrawTest : public engine::widgets::WidgetDrawTest {
protected:
    /// An orange square on a black screen, drawn by the UI camera.
    engine::Object& Square() {
        // On black, a half transparent color simply comes out halved, which keeps the expected
        // values easy to work out.
        root->camera().backgroundColor = {0, 0, 0, 1};
        engine::Object& square = Child("square");
        square.AddComponent<engine::SpriteRenderer>([](engine::SpriteRenderer& s) {
            s.setSprite("ui/white");
            s.drawMode = engine::gfx::SpriteDrawMode::Sliced;
            s.size = {60, 60};
            s.color = {1, 0.5f, 0, 1};
        });
        return square;
    }
};

TEST_F(MaterialSwapDrawTest, EachShaderDrawsItsLook) {
    engine::Object& square = Square();
    MaterialCacheManager& cache = MaterialCacheManager::instance();
    // The luminance of the square's {1, 0.5, 0}: 0.299 + 0.2935 = 0.5925. The blue part is left
    // out because blue is 0.
    const float grey = 0.299f + 0.587f * 0.5f;
    struct Case {
        const char* name;
        std::function<void()> apply;
        Color expected;
    };
    // Dimming multiplies each channel, 1 * 0.5 and 0.5 * 0.5, while white ignores the square's
    // color. A tint multiplies the grey, so {0, 1, 1} removes the red and leaves green and blue at
    // grey.
    const Case cases[] = {
        {"as authored", [] {}, {1, 0.5f, 0, 1}},
        {"grey", [&] { cache.SetGray(square); }, {grey, grey, grey, 1}},
        {"half white", [&] { cache.SetWhite(square, 0.5f); }, {0.5f, 0.5f, 0.5f, 1}},
        {"dimmed", [&] { cache.SetBrightness(square, 0.5f); }, {0.5f, 0.25f, 0, 1}},
        {"tinted",
         [&] {
             cache.SetTint(square, {0, 1, 1, 1});
         },
         {0, grey, grey, 1}},
        {"faded grey", [&] { cache.SetAlpha(square, 0.5f); }, {grey / 2, grey / 2, grey / 2, 1}},
        {"faded tint",  // an object already swapped keeps its clone
         [&] {
             // Red must stay 0 after the fade; if the alpha replaced the tint by the plain grey
             // shader, it would be grey / 2.
             cache.SetTint(square, {0, 1, 1, 1});
             cache.SetAlpha(square, 0.5f);
         },
         {0, grey / 2, grey / 2, 1}},
        {"back to its own", [&] { cache.SetGray(square); }, {1, 0.5f, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.apply();
        // This case swaps to grey and reverts before the frame is drawn; the others are drawn
        // swapped.
        if (c.name == std::string("back to its own"))
            cache.RevertMaterial(square);
        EXPECT_PIXEL(Frame(), glm::vec2(0, 0), c.expected);
        // Each case must start from the authored material, since an alpha set on a leftover clone
        // would keep that clone's shader.
        cache.RevertMaterial(square);
    }
}

}  // namespace
}  // namespace Tavik
