#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/display/KeepDrivers.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"
#include "engine/window/Window.h"

namespace engine::widgets {

/// A window of the design's size, the drawing layer over it, and an engine whose frames draw
/// through the draw step. The root (layer 5, with a panel of depth 0) has one unit per pixel and
/// its centre at pixel (270, 480).
class WidgetDrawTest : public ::testing::Test {
protected:
    static constexpr int kLayer = 5;

    void SetUp() override {
        // The software rasteriser draws on the calling thread: the leak checker at exit then has
        // no rasteriser threads to stop, which it does not always survive.
        setenv("LP_NUM_THREADS", "0", 1);
        try {
            window = std::make_unique<Window>(WindowSettings{540, 960, "widgets"});
        } catch (const WindowError& e) {
            FAIL() << "drawing needs a display: " << e.what();
        }
        drawing::KeepDriversLoaded();
        graphics = std::make_unique<gfx::Graphics>();
        engine = std::make_unique<Engine>(clock, 1);
        step = std::make_unique<DrawStep>(*window, *graphics);
        engine->AddStage(Stage::Draw, Callback<>([this] { step->Draw(); }));
        ui = &engine->activeScene().CreateObject("UI Root");
        ui->setLayer(kLayer);
        root = &ui->AddComponent<Root>();
        panel = &ui->AddComponent<Panel>();
    }

    void TearDown() override {
        engine.reset();
        step.reset();
        graphics.reset();
        window.reset();
    }

    Object& Child(const char* name, Object* parent = nullptr, glm::vec2 position = {0, 0}) {
        Object& o = engine->activeScene().CreateObject(name, parent ? parent : ui);
        o.setLayer(kLayer);
        o.setLocalPosition({position, 0});
        return o;
    }

    template <class T>
    T& Make(const char* name, Object* parent, glm::vec2 position, glm::vec2 size,
            const std::type_identity_t<std::function<void(T&)>>& init = {}) {
        return Child(name, parent, position).AddComponent<T>([&](T& w) {
            w.size = size;
            if (init)
                init(w);
        });
    }

    Panel& MakePanel(const char* name, int depth, Object* parent = nullptr) {
        Panel& p = Child(name, parent).AddComponent<Panel>();
        p.setDepth(depth);
        return p;
    }

    /// Runs a frame and returns what it drew. With GORPY_KEEP_FRAMES naming a folder, every frame
    /// is also saved there under the test's name, for a person to look at.
    gfx::Image Frame() {
        engine->RunFrames(clock, 1);
        gfx::Image image = graphics->CaptureScreen();
        if (const char* folder = std::getenv("GORPY_KEEP_FRAMES")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string name =
                std::string(test->test_suite_name()) + "." + test->name() + "-" + std::to_string(++kept) + ".png";
            std::filesystem::create_directories(folder);
            image.SavePng(std::filesystem::path(folder) / name);
        }
        return image;
    }

    int kept = 0;

    /// The pixel under a point of the root's space.
    static Color At(const gfx::Image& image, glm::vec2 ui) {
        int x = static_cast<int>(std::floor(ui.x + 270));
        int y = static_cast<int>(std::floor(ui.y + 480));
        return image.Pixel(x, image.height() - 1 - y);
    }

    static bool Near(Color a, Color b, float tolerance = 0.03f) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
               std::fabs(a.b - b.b) <= tolerance;
    }
    static bool Close(Color a, Color b) { return Near(a, b); }
    static std::string Describe(Color c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    }

    ManualClock clock;
    std::unique_ptr<Window> window;
    std::unique_ptr<gfx::Graphics> graphics;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DrawStep> step;
    Object* ui = nullptr;
    Root* root = nullptr;
    Panel* panel = nullptr;
};

#define EXPECT_PIXEL(image, at, expected)                                                                              \
    EXPECT_PRED2(::engine::widgets::WidgetDrawTest::Close, ::engine::widgets::WidgetDrawTest::At(image, at), expected) \
        << "at (" << (at).x << ", " << (at).y << ") "                                                                  \
        << ::engine::widgets::WidgetDrawTest::Describe(::engine::widgets::WidgetDrawTest::At(image, at))

}  // namespace engine::widgets
