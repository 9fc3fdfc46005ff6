// Sliced and tiled sprites as pixels, and the first atlas drawn the way the game will use it.
#include <filesystem>
#include <memory>
#include <vector>

#include <glm/ext/matrix_transform.hpp>

#include "Drawing.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/Texture.h"

namespace drawing {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

// A 30 x 30 frame: red corners, green edges, a blue centre, borders of 10.
std::shared_ptr<Atlas> FrameAtlas() {
    Image image(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            // Counts in how many directions the pixel lies in a border: (5, 5) gives 2 and is a
            // corner, (15, 5) gives 1 and is an edge, (15, 15) gives 0 and is the centre.
            int edges = (x < 10 || x >= 20 ? 1 : 0) + (y < 10 || y >= 20 ? 1 : 0);
            image.SetPixel(x, y, edges == 2 ? kRed : edges == 1 ? kGreen : kBlue);
        }
    }
    AtlasIndex index = AtlasIndex::Parse(
        "size: [30, 30]\nsprites:\n  frame: {rect: [0, 0, 30, 30], border: [10, 10, 10, 10], pivot: [0, 0]}\n",
        "frame.yaml");
    return Atlas::FromIndex(index, Texture::FromImage(image, TextureFilter::Point), "frame");
}

TEST_F(DrawingTest, SlicedSpriteKeepsCornersAndStretchesEdgesAndCentre) {
    auto atlas = FrameAtlas();
    const Sprite& frame = *atlas->Find("frame");
    // With the pivot at its corner and the origin moved to (5, 20), the sprite covers x 5 to 85
    // and y 20 to 140. Corners keep their 10 pixels, so the centre runs from 15 to 75 and from 30
    // to 130, stretched from 10 x 10 to 60 x 100.
    SpriteShape shape{SpriteDrawMode::Sliced, {80, 120}, {0, 0}, 1};
    glm::mat4 at(1.0f);
    at[3] = glm::vec4(5, 20, 0, 1);
    View view = PixelView();
    DrawSprite(graphics->batcher(), {}, {}, frame, shape, at, Color::White());
    graphics->Render(view);
    Image image = Capture();
    struct Probe {
        int x, y;
        Color expected;
    };
    // The probes sit close to both sides of the seams: (14, 29) is the last pixel of the lower
    // left corner, and (16, 31) is already in the centre. A border scaled with the sprite would
    // miss them.
    const Probe probes[] = {
        {6, 21, kRed},           {14, 29, kRed},           {83, 138, kRed},
        {76, 131, kRed},  // corners, 10 pixels each
        {16, 29, kGreen},        {14, 31, kGreen},         {45, 138, kGreen},
        {83, 80, kGreen},                                                     // edges
        {16, 31, kBlue},         {45, 80, kBlue},          {73, 128, kBlue},  // centre
        {4, 80, Color::Black()}, {86, 80, Color::Black()},                    // outside
    };
    for (const Probe& p : probes)
        EXPECT_COLOR(At(image, p.x, p.y), p.expected) << "at " << p.x << ", " << p.y;
}

TEST_F(DrawingTest, TiledSpriteRepeatsAtItsOwnSize) {
    Image image(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.SetPixel(x, y, x < 5 ? kRed : kBlue);
    auto texture = Texture::FromImage(image, TextureFilter::Point);
    Sprite tile;
    tile.texture = texture;
    tile.rect = {0, 0, 10, 10};
    // 45 is four and a half tiles of 10. The last tile must be cut rather than squeezed, so pixels
    // 40 to 44 show its red half only.
    SpriteShape shape{SpriteDrawMode::Tiled, {45, 10}, {0, 0}, 1};
    DrawSprite(graphics->batcher(), {}, {}, tile, shape, glm::mat4(1.0f), Color::White());
    View view = PixelView();
    graphics->Render(view);
    Image shot = Capture();
    // Every column is checked, so a tile that is slightly too wide or too narrow shows up as a
    // shifted seam further along.
    for (int x = 0; x < 45; ++x)
        EXPECT_COLOR(At(shot, x, 5), (x % 10) < 5 ? kRed : kBlue) << "x " << x;
    EXPECT_COLOR(At(shot, 46, 5), Color::Black());
}

TEST_F(DrawingTest, ASpriteDrawnAsItsCoverLooksAsDrawnWhole) {
    // A 32 x 32 picture of colour that changes with every pixel, with a clear square hole in the
    // middle; its cover leaves out the hole less the pixel around its edge.
    Image image(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (x < 8 || x >= 24 || y < 8 || y >= 24)
                image.SetPixel(x, y, Color(static_cast<float>(x) / 31, static_cast<float>(y) / 31, 0.5f, 1));
    Sprite sprite;
    sprite.texture = Texture::FromImage(image);
    sprite.rect = {0, 0, 32, 32};
    sprite.cover = std::make_shared<const std::vector<glm::vec2>>(
        CoverQuads({{0, 0, 32, 9}, {0, 9, 9, 14}, {23, 9, 9, 14}, {0, 23, 32, 9}}, {32, 32}));
    // Turned and stretched, so that no edge lies along the pixels.
    const glm::mat4 at = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(45, 80, 0)), 0.5f, glm::vec3(0, 0, 1));
    View view = PixelView();
    // Both passes run through the same code and differ only in trim, so any difference between the
    // pictures comes from the cover. BeginFrame is needed because the test renders twice.
    auto draw = [&](bool trim) {
        BeginFrame();
        SpriteShape shape{SpriteDrawMode::Simple, {70, 61}, {0.5f, 0.5f}, 1};
        shape.trim = trim;
        DrawSprite(graphics->batcher(), {}, {}, sprite, shape, at, Color::White());
        graphics->Render(view);
        return Capture();
    };
    const Image whole = draw(false);
    const Image trimmed = draw(true);
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            differ += Near(At(whole, x, y), At(trimmed, x, y), 2.5f / 255) ? 0 : 1;
    EXPECT_EQ(differ, 0);
    EXPECT_GT(graphics->stats().quads, 4);  // drawn as its cover, not whole
    // The sprite is centred on (45, 80), so this point looks through the hole to the background.
    EXPECT_COLOR(At(trimmed, 45, 80), Color::Black());
}

// The first atlas drawn as a small screen: a sliced panel, a button with a label, a disc and a glow.
TEST_F(DrawingTest, FirstAtlasDrawsItsBasics) {
    window->SetSize(270, 480);
    // The window system may apply a new size later, so events are pumped until it arrives, for at
    // most 50 rounds. The assertion after the loop stops the test if it never does.
    for (int i = 0; i < 50 && window->screenSize() != glm::ivec2(270, 480); ++i) {
        std::vector<engine::WindowEvent> events;
        window->WaitEvents(events, 20);
    }
    ASSERT_EQ(window->screenSize(), glm::ivec2(270, 480));
    window->Present();  // the driver takes up a new size when a frame is shown
    BeginFrame();

    AtlasLibrary& atlases = graphics->atlases();
    for (const char* name : {"ui/panel", "ui/button", "ui/circle", "ui/glow", "ui/white"})
        EXPECT_NO_THROW(atlases.FindSprite(name)) << name;
    const Sprite& panel = atlases.FindSprite("ui/panel");
    ASSERT_TRUE(panel.texture);

    View view = PixelView();
    view.background = ColorFromBytes(38, 50, 72);
    auto place = [](float x, float y) {
        glm::mat4 m(1.0f);
        m[3] = glm::vec4(x, y, 0, 1);
        return m;
    };
    auto additive = Additive();
    Batcher& batch = graphics->batcher();
    // The second number of the sort key rises from the glow (0) through the panel (1) to the label
    // (4), which stacks them. The disc and the button share 2, which is harmless as they do not
    // overlap: they cover y 255 to 345 and 135 to 205.
    DrawSprite(batch, {additive.get()}, {3000, 0, 0}, atlases.FindSprite("ui/glow"),
               {SpriteDrawMode::Simple, {300, 300}, {0.5f, 0.5f}, 1}, place(135, 330), ColorFromBytes(255, 200, 90));
    DrawSprite(batch, {}, {3000, 1, 0}, panel, {SpriteDrawMode::Sliced, {230, 260}, {0.5f, 0.5f}, 1}, place(135, 250),
               Color::White());
    DrawSprite(batch, {}, {3000, 2, 0}, atlases.FindSprite("ui/circle"),
               {SpriteDrawMode::Simple, {90, 90}, {0.5f, 0.5f}, 1}, place(135, 300), ColorFromBytes(80, 170, 255));
    DrawSprite(batch, {}, {3000, 2, 0}, atlases.FindSprite("ui/button"),
               {SpriteDrawMode::Sliced, {180, 70}, {0.5f, 0.5f}, 1}, place(135, 170), ColorFromBytes(255, 150, 60));

    TextStyle style;
    style.font = graphics->fonts().Default();
    style.size = 28;
    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Middle;
    style.box = {180, 60};
    TextLayout label;
    LayoutText("Play", style, graphics->glyphs(), label);
    // The text box hangs down from its top left corner. From x = 45 its width of 180 ends at 225,
    // the same span as the button's, so centred text is centred on the button.
    glm::mat4 box = place(45, 208);
    // One layout is drawn twice: first a faint black copy 2 pixels lower as a shadow, then the
    // white text with a higher key on top.
    DrawText(batch, {}, {3000, 3, 0}, label, box, {0, -2}, Color{0, 0, 0, 0.25f});
    DrawText(batch, {}, {3000, 4, 0}, label, box, {0, 0}, Color::White());
    graphics->Render(view);

    Image shot = Capture();
    // The picture stays in the temporary folder after the test, to look at; no check reads it
    // back.
    std::filesystem::path file = std::filesystem::temp_directory_path() / "gorpy-first-atlas.png";
    shot.SavePng(file);
    // The disc ends at 345 and the panel at 380, so 360 shows the plain panel.
    EXPECT_COLOR(At(shot, 135, 360), Color::White());                // panel, away from the disc
    EXPECT_COLOR(At(shot, 135, 300), ColorFromBytes(80, 170, 255));  // the disc's centre
    EXPECT_COLOR(At(shot, 5, 5), ColorFromBytes(38, 50, 72));        // background
    // The glow reaches up to 330 + 150 = 480, and the panel covers it only up to 380, so at 470
    // its faint rim lies directly on the background.
    Color glowEdge = At(shot, 135, 470);
    EXPECT_GT(glowEdge.r, ColorFromBytes(38, 50, 72).r + 0.01f);  // the glow brightens the top
    EXPECT_GT(label.glyphs.size(), 3u);
}

}  // namespace
}  // namespace drawing
