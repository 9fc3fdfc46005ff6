// The draw step with real components: cameras by depth and layer, sprite renderers by order, and
// a steady frame of a hundred sprites that allocates nothing and stays cheap.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include <SDL2/SDL.h>

#include "Drawing.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"

// Counts the program's allocations, so that a test can see a frame make none.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace drawing {
namespace {

using engine::Camera;
using engine::Object;
using engine::SpriteRenderer;

class DrawStepTest : public DrawingTest {
protected:
    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>(clock, 1);

    void TearDown() override {
        engine.reset();
        DrawingTest::TearDown();
    }

    engine::Scene& scene() { return engine->activeScene(); }

    // A camera at the screen's centre that shows it in pixels.
    Camera& PixelCamera(const char* name, float depth, int mask) {
        Object& o = scene().CreateObject(name);
        o.setLocalPosition({45, 80, -10});
        return o.AddComponent<Camera>([&](Camera& c) {
            c.orthographicSize = 80;
            c.depth = depth;
            c.cullingMask = mask;
            c.backgroundColor = Color::Black();
        });
    }

    // A white square sprite of `side` pixels centred at (x, y) on a layer.
    SpriteRenderer& Square(float x, float y, float side, Color color, int layer = 0, int order = 0) {
        Object& o = scene().CreateObject("square");
        o.setLayer(layer);
        o.setLocalPosition({x, y, 0});
        o.setLocalScale({side / 0.08f, side / 0.08f, 1});  // the white sprite is 8 pixels: 0.08 units
        auto& s = o.AddComponent<SpriteRenderer>([&](SpriteRenderer& r) {
            r.color = color;
            r.sortingOrder = order;
        });
        s.setSprite("ui/white");
        return s;
    }
};

TEST_F(DrawStepTest, CamerasDrawTheirLayersInOrderOfDepth) {
    Camera& world = PixelCamera("world", 0, 1 << 0);
    Camera& ui = PixelCamera("ui", 1, 1 << 5);
    ui.clearFlags = Camera::Clear::Nothing;
    Square(30, 80, 40, {1, 0, 0, 1}, 0);
    Square(60, 80, 40, {0, 0, 1, 1}, 5);
    Square(45, 140, 10, {0, 1, 0, 1}, 3);  // a layer no camera sees
    engine::DrawStep step(*window, *graphics);
    step.Draw();
    Image shot = Capture();
    EXPECT_COLOR(At(shot, 15, 80), (Color{1, 0, 0, 1}));
    EXPECT_COLOR(At(shot, 45, 80), (Color{0, 0, 1, 1}));  // the later camera's sprite is over
    EXPECT_COLOR(At(shot, 45, 140), Color::Black());
    EXPECT_EQ(engine::Screen::size(), window->screenSize());

    // Swapping depths puts the world over the interface where they overlap.
    world.depth = 2;
    world.clearFlags = Camera::Clear::Nothing;
    step.Draw();
    EXPECT_COLOR(At(Capture(), 45, 80), (Color{1, 0, 0, 1}));
}

TEST_F(DrawStepTest, SortingOrderBeatsTheOrderOfCreation) {
    PixelCamera("camera", 0, -1);
    Square(40, 80, 40, {1, 0, 0, 1}, 0, 2);
    Square(50, 80, 40, {0, 0, 1, 1}, 0, 1);
    auto& hidden = Square(45, 30, 20, {0, 1, 0, 1});
    hidden.setEnabled(false);
    engine::DrawStep step(*window, *graphics);
    step.Draw();
    Image shot = Capture();
    EXPECT_COLOR(At(shot, 45, 80), (Color{1, 0, 0, 1}));
    EXPECT_COLOR(At(shot, 45, 30), Color::Black());
}

TEST_F(DrawStepTest, ARenderersOwnMaterialChangesOnlyThatRenderer) {
    PixelCamera("camera", 0, -1);
    auto flash = Material::Create("SpriteEffect");
    flash->SetColor("_FlashColor", {0, 1, 0, 1});
    auto& a = Square(25, 80, 30, {1, 0, 0, 1});
    auto& b = Square(65, 80, 30, {1, 0, 0, 1});
    a.setSharedMaterial(flash);
    b.setSharedMaterial(flash);
    a.material()->SetFloat("_FlashAmount", 1);  // a copy of its own from here on
    EXPECT_NE(a.sharedMaterial(), flash);
    EXPECT_EQ(b.sharedMaterial(), flash);
    PropertyBlock outline;
    outline.SetFloat("_OutlineSize", 1);
    b.SetPropertyBlock(outline);
    engine::DrawStep step(*window, *graphics);
    step.Draw();
    Image shot = Capture();
    EXPECT_COLOR(At(shot, 25, 80), (Color{0, 1, 0, 1}));
    EXPECT_COLOR(At(shot, 65, 80), (Color{1, 0, 0, 1}));
    EXPECT_EQ(flash->GetFloat("_FlashAmount"), 0);
    PropertyBlock read;
    b.GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat("_OutlineSize"), 1.0f);
}

TEST_F(DrawStepTest, AHundredSpritesAFrameAllocateNothingAndStayCheap) {
    PixelCamera("camera", 0, -1);
    for (int i = 0; i < 100; ++i)
        Square(static_cast<float>(5 + (i % 10) * 9), static_cast<float>(8 + (i / 10) * 15), 8,
               {static_cast<float>(i % 3) / 2, static_cast<float>(i % 5) / 4, 1, 0.8f});
    engine::DrawStep step(*window, *graphics);
    for (int i = 0; i < 5; ++i) {  // the buffers find their size
        step.Draw();
        step.Present();
    }
    const int frames = 30;
    long before = allocations.load();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        step.Draw();
        step.Present();
    }
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(graphics->stats().drawCalls, 1);
    EXPECT_EQ(graphics->stats().quads, 100);
    double perFrame = std::chrono::duration<double, std::milli>(elapsed).count() / frames;
    std::printf("a frame of 100 sprites: %.2f ms\n", perFrame);
    // Well inside a frame at 60 a second, even on the software rasteriser under the sanitizers.
    EXPECT_LT(perFrame, 16.0);
}

TEST_F(DrawStepTest, NothingIsDrawnWhileMinimised) {
    PixelCamera("camera", 0, -1);
    Square(45, 80, 40, {1, 0, 0, 1});
    engine::DrawStep step(*window, *graphics);
    step.Draw();

    auto report = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
        std::vector<engine::WindowEvent> events;
        window->PollEvents(events);
    };
    std::vector<engine::WindowEvent> settle;  // what the window system says about a new window
    for (int i = 0; i < 5; ++i)
        window->WaitEvents(settle, 20);
    report(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(window->minimized());
    Square(45, 80, 40, {0, 0, 1, 1}, 0, 1);
    step.Draw();
    EXPECT_COLOR(At(Capture(), 45, 80), (Color{1, 0, 0, 1}));  // the last frame, untouched

    report(SDL_WINDOWEVENT_RESTORED);
    step.Draw();
    EXPECT_COLOR(At(Capture(), 45, 80), (Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace drawing
