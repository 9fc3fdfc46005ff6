// Widgets as pixels: panel order and clipping, sliced corners, wrapped, shrunk and outlined text,
// and what a panel of many widgets costs.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "WidgetDrawing.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/View.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetEvents.h"
#include "engine/widgets/WidgetTweens.h"

// Present when the address sanitizer is linked in: lets a test count the allocations of a frame.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace engine::widgets {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

class WidgetDrawTestCase : public WidgetDrawTest {
protected:
    SpriteWidget& Quad(const char* name, Object* parent, glm::vec2 at, glm::vec2 size, Color color, int depth = 0) {
        return Make<SpriteWidget>(name, parent, at, size, [&](SpriteWidget& s) {
            s.setSprite("ui/white");
            s.spriteType = SpriteType::Sliced;
            s.color = color;
            s.setDepth(depth);
        });
    }

    // Where ink of a colour lies: the bounds of the pixels near it, in the root's space.
    struct Ink {
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        int count = 0;
    };
    static Ink FindInk(const gfx::Image& image, Color ink, float tolerance = 0.1f) {
        Ink found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!Near(image.Pixel(x, y), ink, tolerance))
                    continue;
                float ux = static_cast<float>(x) - 270, uy = static_cast<float>(image.height() - 1 - y) - 480;
                found.left = std::min(found.left, ux);
                found.right = std::max(found.right, ux);
                found.bottom = std::min(found.bottom, uy);
                found.top = std::max(found.top, uy);
                ++found.count;
            }
        }
        return found;
    }
};

TEST_F(WidgetDrawTestCase, PanelsDrawByTheirDepthBeforeTheirWidgetsDepth) {
    Panel& front = MakePanel("front", 2);
    Panel& back = MakePanel("back", 1);  // made later, still behind
    Quad("blue", &front.object(), {0, 0}, {200, 200}, kBlue, 0);
    Quad("red", &back.object(), {50, 50}, {200, 200}, kRed, 100);
    Quad("white", &back.object(), {-100, -100}, {100, 100}, kWhite, 101);
    gfx::Image image = Frame();
    EXPECT_PIXEL(image, glm::vec2(0, 0), kBlue);
    EXPECT_PIXEL(image, glm::vec2(120, 120), kRed);
    EXPECT_PIXEL(image, glm::vec2(-120, -120), kWhite);
    EXPECT_PIXEL(image, glm::vec2(-80, -80), kBlue);  // white is over red, under the front panel

    // Half the front panel's alpha lets the red through.
    front.setAlpha(0.5f);
    image = Frame();
    EXPECT_PIXEL(image, glm::vec2(60, 60), (Color{0.5f, 0, 0.5f, 1}));
}

TEST_F(WidgetDrawTestCase, AClippedPanelDrawsOnlyInsideItsRegion) {
    Panel& list = MakePanel("list", 1);
    list.clipping = Clipping::Rect;
    list.clipRegion = {0, 0, 200, 100};
    Quad("row", &list.object(), {0, 0}, {400, 300}, kRed);
    Panel& nested = MakePanel("nested", 2, &list.object());  // clipped by its parent as well
    Quad("badge", &nested.object(), {120, 0}, {80, 80}, kBlue);
    gfx::Image image = Frame();
    EXPECT_PIXEL(image, glm::vec2(0, 0), kRed);
    EXPECT_PIXEL(image, glm::vec2(95, 30), kBlue);
    EXPECT_PIXEL(image, glm::vec2(105, 0), kBlack);
    EXPECT_PIXEL(image, glm::vec2(150, 0), kBlack);
    EXPECT_PIXEL(image, glm::vec2(0, 55), kBlack);

    list.clipOffset = {100, 0};  // the region slides right over the content
    image = Frame();
    EXPECT_PIXEL(image, glm::vec2(150, 0), kBlue);
    EXPECT_PIXEL(image, glm::vec2(-50, 0), kBlack);
}

TEST_F(WidgetDrawTestCase, ASlicedSpriteKeepsItsRoundedCorners) {
    Make<SpriteWidget>("card", nullptr, {0, 0}, {400, 300}, [](SpriteWidget& s) {
        s.setSprite("ui/panel");
        s.spriteType = SpriteType::Sliced;
    });
    gfx::Image image = Frame();
    // The picture's corners are rounded with a radius of 26 pixels, 2 in from its edge.
    EXPECT_PIXEL(image, glm::vec2(-200 + 4, -150 + 4), kBlack);
    EXPECT_PIXEL(image, glm::vec2(200 - 5, 150 - 5), kBlack);
    EXPECT_PIXEL(image, glm::vec2(-200 + 12, -150 + 12), kWhite);
    EXPECT_PIXEL(image, glm::vec2(-200 + 4, 0), kWhite);  // the edges stay straight and thin
    EXPECT_PIXEL(image, glm::vec2(-200 + 1, 0), kBlack);
    EXPECT_PIXEL(image, glm::vec2(0, 0), kWhite);
}

TEST_F(WidgetDrawTestCase, ATextureWidgetShowsATextureOrWhatWasDrawnIntoOne) {
    gfx::Image picture(2, 1);
    picture.SetPixel(0, 0, kRed);
    picture.SetPixel(1, 0, kBlue);
    auto texture = gfx::Texture::FromImage(picture, gfx::TextureFilter::Point);
    auto target = gfx::RenderTexture::Create(4, 4, gfx::TextureFilter::Point);
    graphics->Blit(*texture, target.get());

    TextureWidget& left = Make<TextureWidget>("left", nullptr, {-100, 0}, {100, 50}, [&](TextureWidget& t) {
        t.setTexture(texture);
        t.uvRect = {0, 0, 0.5f, 1};  // its left half only
    });
    Make<TextureWidget>("drawn", nullptr, {100, 0}, {100, 50}, [&](TextureWidget& t) { t.setTexture(target); });
    gfx::Image image = Frame();
    EXPECT_PIXEL(image, glm::vec2(-140, 0), kRed);
    EXPECT_PIXEL(image, glm::vec2(-60, 0), kRed);
    EXPECT_PIXEL(image, glm::vec2(60, 0), kRed);
    EXPECT_PIXEL(image, glm::vec2(140, 0), kBlue);
    left.MakePixelPerfect();
    EXPECT_EQ(left.size, glm::vec2(1, 1));
}

TEST_F(WidgetDrawTestCase, LabelsWrapShrinkAndWearAnOutline) {
    const char* text = "Join three balls of a grade to clear them";
    Label& wrapped = Make<Label>("wrapped", nullptr, {-130, 300}, {240, 200}, [&](Label& l) {
        l.text = text;
        l.fontSize = 28;
    });
    Label& shrunk = Make<Label>("shrunk", nullptr, {130, 300}, {200, 40}, [&](Label& l) {
        l.text = text;
        l.fontSize = 28;
        l.overflow = gfx::TextOverflow::Shrink;
        l.color = kBlue;
    });
    Make<Label>("outlined", nullptr, {0, -200}, {400, 100}, [](Label& l) {
        l.text = "GORPY";
        l.fontSize = 64;
        l.alignment = gfx::TextAlign::Center;
        l.verticalAlignment = gfx::TextVerticalAlign::Middle;
        l.effect = LabelEffect::Outline;
        l.effectColor = kRed;
        l.effectDistance = {3, 3};
    });
    gfx::Image image = Frame();

    Ink white = FindInk(image, kWhite, 0.05f);
    ASSERT_GT(white.count, 100);
    EXPECT_GE(wrapped.layout().lines, 3);
    EXPECT_GE(white.left, -253);
    EXPECT_LE(white.right, 200);  // the outlined word is white too, but narrower than this
    Ink blue = FindInk(image, kBlue, 0.05f);
    ASSERT_GT(blue.count, 20);
    EXPECT_LT(shrunk.usedFontSize(), 28);
    EXPECT_GE(blue.left, 30);
    EXPECT_LE(blue.right, 230);
    EXPECT_GE(blue.bottom, 280);
    EXPECT_LE(blue.top, 320);

    // Red rims the outlined word on every side.
    Ink red = FindInk(image, kRed, 0.1f);
    ASSERT_GT(red.count, 100);
    EXPECT_LT(red.bottom, -220);
    EXPECT_GT(red.top, -180);
    EXPECT_LT(red.left, -60);
    EXPECT_GT(red.right, 60);
}

// Counts allocations on the thread that draws (the rasteriser's own threads are not ours).
std::atomic<long> allocations{0};
std::thread::id counted;
std::atomic<bool> counting{false};
void CountMalloc(const volatile void*, std::size_t) {
    if (counting.load(std::memory_order_relaxed) && std::this_thread::get_id() == counted)
        allocations.fetch_add(1, std::memory_order_relaxed);
}
void IgnoreFree(const volatile void*) {}

TEST_F(WidgetDrawTestCase, APanelOfManyWidgetsDrawsInFewCallsAndAllocatesNothingOnceSettled) {
    for (int i = 0; i < 40; ++i)
        Quad("tile", nullptr, {static_cast<float>(i % 8) * 60 - 210, static_cast<float>(i / 8) * 60}, {50, 50}, kWhite,
             i);
    Label& caption = Make<Label>("caption", nullptr, {0, -200}, {400, 60}, [](Label& l) {
        l.text = "Level 12";
        l.setDepth(100);
        l.effect = LabelEffect::Shadow;
        l.AnchorTo(AnchorTarget::Screen, {20, 20, -20, -880});
    });
    Frame();
    EXPECT_EQ(graphics->stats().drawCalls, 2);  // the atlas, then the glyph page

    // The widgets' work of a frame: layout, a fade that refills a widget's geometry, a hit test
    // and the panels' submission of every widget to the batcher. (The drawing layer's own work
    // and the driver's are not counted here.)
    AlphaTween& fade = AlphaTween::Begin(caption.object(), 100, 0);
    const gfx::View view = root->camera().view();
    auto widgetFrame = [&](int i) {
        fade.Sample(static_cast<float>(i) / 100, false);
        caption.ApplyAnchors(true);
        (void)WidgetEvents::Shared().HitTest({270, 480});
        for (Panel* p : Panel::all())
            p->Submit(graphics->batcher(), view);
        graphics->batcher().Clear();
    };
    for (int i = 0; i < 5; ++i)
        widgetFrame(i);
    if (__sanitizer_install_malloc_and_free_hooks == nullptr)
        GTEST_SKIP() << "counting allocations needs the address sanitizer";
    counted = std::this_thread::get_id();
    __sanitizer_install_malloc_and_free_hooks(&CountMalloc, &IgnoreFree);
    counting = true;
    for (int i = 5; i < 15; ++i)
        widgetFrame(i);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_LT(caption.alpha(), 0.95f);
}

}  // namespace
}  // namespace engine::widgets
