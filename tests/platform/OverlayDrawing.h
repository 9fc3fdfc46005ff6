#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/display/KeepDrivers.h"
#include "engine/input/Input.h"
#include "engine/widgets/WidgetComponents.h"
#include "engine/window/Window.h"
#include "platform/PlatformComponents.h"

/// A window of the design's size with the game's content, an input, and an engine whose frames
/// draw: what the overlay's views need to be seen and touched. Points are in design units from the
/// centre of the screen, y up, as the views are authored. Setting GORPY_OVERLAY_SCREENSHOTS to a
/// folder saves each `Shot` there as a PNG.
class OverlayDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The software rasteriser draws on the calling thread: the leak checker at exit then has
        // no rasteriser threads to stop, which it does not always survive.
        setenv("LP_NUM_THREADS", "0", 1);
        try {
            window = std::make_unique<engine::Window>(engine::WindowSettings{540, 960, "overlay"});
        } catch (const engine::WindowError& e) {
            FAIL() << "drawing needs a display: " << e.what();
        }
        drawing::KeepDriversLoaded();
        graphics = std::make_unique<engine::gfx::Graphics>();
        engine = std::make_unique<engine::Engine>(clock, 1);
        step = std::make_unique<engine::DrawStep>(*window, *graphics);
        engine->AddStage(engine::Stage::Draw, engine::Callback<>([this] { step->Draw(); }));
        input = std::make_unique<engine::Input>();
        input->Attach(*engine);
        engine::Resources::SetRoot(GORPY_CONTENT_DIR);
        engine::widgets::RegisterWidgetComponents(engine::ComponentTypes::Shared());
        platform::RegisterPlatformComponents(engine::ComponentTypes::Shared());
    }

    void TearDown() override {
        engine.reset();
        input.reset();
        step.reset();
        graphics.reset();
        window.reset();
    }

    /// Runs frames of 1/60 s for about `seconds`.
    void Run(double seconds) { engine->RunFrames(clock, static_cast<int>(std::lround(seconds * 60))); }
    /// Runs a frame and answers what it drew.
    engine::gfx::Image Frame() {
        engine->RunFrames(clock, 1);
        return graphics->CaptureScreen();
    }
    /// A frame's picture, saved under `name` when screenshots are asked for.
    engine::gfx::Image Shot(const std::string& name) {
        engine::gfx::Image image = Frame();
        if (const char* folder = std::getenv("GORPY_OVERLAY_SCREENSHOTS"))
            image.SavePng(std::filesystem::path(folder) / (name + ".png"));
        return image;
    }

    /// A tap at a point: down in one frame, up in the next.
    void Tap(glm::vec2 at) {
        const glm::vec2 pixel = at + glm::vec2(270, 480);
        input->Push(engine::WindowEvent{engine::WindowEvent::Type::PointerDown, pixel});
        engine->RunFrames(clock, 1);
        input->Push(engine::WindowEvent{engine::WindowEvent::Type::PointerUp, pixel});
        engine->RunFrames(clock, 1);
    }
    /// A drag from one point to another over a few frames.
    void Drag(glm::vec2 from, glm::vec2 to) {
        const glm::vec2 centre(270, 480);
        input->Push(engine::WindowEvent{engine::WindowEvent::Type::PointerDown, from + centre});
        engine->RunFrames(clock, 1);
        for (int i = 1; i <= 8; ++i) {
            const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / 8);
            input->Push(engine::WindowEvent{engine::WindowEvent::Type::PointerMove, at + centre});
            engine->RunFrames(clock, 1);
        }
        input->Push(engine::WindowEvent{engine::WindowEvent::Type::PointerUp, to + centre});
        engine->RunFrames(clock, 1);
    }
    void Back() {
        input->Push(engine::WindowEvent{engine::WindowEvent::Type::Back});
        engine->RunFrames(clock, 1);
    }

public:
    static engine::Color At(const engine::gfx::Image& image, glm::vec2 at) {
        const int x = static_cast<int>(std::floor(at.x + 270));
        const int y = static_cast<int>(std::floor(at.y + 480));
        return image.Pixel(x, image.height() - 1 - y);
    }
    static bool Close(engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) <= 0.04f && std::fabs(a.g - b.g) <= 0.04f && std::fabs(a.b - b.b) <= 0.04f;
    }
    static std::string Describe(engine::Color c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    }
    /// The colour of content colour `c` at alpha `a` over black, as a dimmed backdrop shows.
    static engine::Color Over(engine::Color c, float a, engine::Color under = engine::Color::Black()) {
        return {c.r * a + under.r * (1 - a), c.g * a + under.g * (1 - a), c.b * a + under.b * (1 - a), 1};
    }

protected:
    engine::ManualClock clock;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::gfx::Graphics> graphics;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::DrawStep> step;
    std::unique_ptr<engine::Input> input;
};

#define EXPECT_PIXEL(image, at, expected)                                          \
    EXPECT_PRED2(OverlayDrawTest::Close, OverlayDrawTest::At(image, at), expected) \
        << "at (" << (at).x << ", " << (at).y << ") " << OverlayDrawTest::Describe(OverlayDrawTest::At(image, at))

/// The overlay's colours, as the templates author them.
namespace look {
constexpr engine::Color face = engine::gfx::ColorFromBytes(250, 247, 240);
constexpr engine::Color ink = engine::gfx::ColorFromBytes(64, 70, 86);
constexpr engine::Color amber = engine::gfx::ColorFromBytes(245, 166, 35);
constexpr engine::Color blue = engine::gfx::ColorFromBytes(72, 150, 255);
constexpr engine::Color track = engine::gfx::ColorFromBytes(221, 225, 234);
constexpr engine::Color strip = engine::gfx::ColorFromBytes(38, 42, 56);
constexpr engine::Color green = engine::gfx::ColorFromBytes(88, 190, 84);
constexpr engine::Color grey = engine::gfx::ColorFromBytes(158, 163, 179);
constexpr engine::Color violet = engine::gfx::ColorFromBytes(142, 108, 240);
}  // namespace look
