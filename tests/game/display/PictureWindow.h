#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/display/KeepDrivers.h"
#include "engine/window/Window.h"

/// A real window with the drawing layer over it, for the tests that look at the game as drawn.
/// Open it inside `ASSERT_NO_FATAL_FAILURE`: without a display the test fails there.
struct PictureWindow {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::gfx::Graphics> graphics;
    std::unique_ptr<engine::DrawStep> step;

    /// Opens the window; with `drawn`, each frame of that engine ends with a drawing.
    void Open(const engine::WindowSettings& settings, engine::Engine* drawn = nullptr) {
        try {
            window = std::make_unique<engine::Window>(settings);
        } catch (const engine::WindowError& e) {
            GTEST_FAIL() << "drawing needs a display: " << e.what();
        }
        drawing::KeepDriversLoaded();
        graphics = std::make_unique<engine::gfx::Graphics>();
        step = std::make_unique<engine::DrawStep>(*window, *graphics);
        if (drawn)
            drawn->AddStage(engine::Stage::Draw, engine::Callback<>([this] { step->Draw(); }));
    }

    /// The drawing goes before the window it draws into.
    void Close() {
        step.reset();
        graphics.reset();
        window.reset();
    }

    /// Whether pictures are asked for: GORPY_KEEP_FRAMES names a folder for them.
    static bool keeping() { return std::getenv("GORPY_KEEP_FRAMES") != nullptr; }

    /// What is on the screen now; when pictures are asked for, it is also saved as `name`.png,
    /// for a person to look at.
    engine::gfx::Image Keep(const std::string& name) const {
        engine::gfx::Image shot = graphics->CaptureScreen();
        if (keeping()) {
            const std::filesystem::path folder = std::getenv("GORPY_KEEP_FRAMES");
            std::filesystem::create_directories(folder);
            shot.SavePng(folder / (name + ".png"));
        }
        return shot;
    }
};
