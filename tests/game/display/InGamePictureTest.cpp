// The in-game screen as a player sees it, drawn into a real window: play under way, the revive
// offer and the game-over panel. The pictures are kept for a person to look at.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "../GameFixture.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/DrawStep.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/display/KeepDrivers.h"
#include "engine/window/Window.h"
#include "game/screens/ingame/VWidgetUseItem.h"

namespace {

class InGamePictureTest : public GameTest {
protected:
    void SetUp() override {
        try {
            window = std::make_unique<engine::Window>(engine::WindowSettings{540, 960, "in game"});
        } catch (const engine::WindowError& e) {
            GTEST_FAIL() << "drawing needs a display: " << e.what();
        }
        drawing::KeepDriversLoaded();
        graphics = std::make_unique<engine::gfx::Graphics>();
        step = std::make_unique<engine::DrawStep>(*window, *graphics);
        engine.AddStage(engine::Stage::Draw, engine::Callback<>([this] { step->Draw(); }));
    }
    void TearDown() override {
        step.reset();
        graphics.reset();
        window.reset();
    }
    /// Saves what is on the screen now under the temporary folder and returns it.
    engine::gfx::Image Keep(const std::string& name) {
        engine::gfx::Image shot = graphics->CaptureScreen();
        const auto picture = std::filesystem::temp_directory_path() / ("gorpy-ingame-" + name + ".png");
        shot.SavePng(picture);
        std::printf("%s: %s\n", name.c_str(), picture.c_str());
        return shot;
    }
    /// The colour at an offset (screen pixels) from a widget's centre.
    engine::Color At(const engine::gfx::Image& shot, const engine::Object& widget, glm::vec2 offset) {
        const glm::vec2 p = UiToScreen(widget) + offset;
        return shot.Pixel(static_cast<int>(p.x), shot.height() - 1 - static_cast<int>(p.y));
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::gfx::Graphics> graphics;
    std::unique_ptr<engine::DrawStep> step;
};

bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
}

TEST_F(InGamePictureTest, PlayAndTheEndOfALevelLookFinished) {
    Start();
    ASSERT_TRUE(WaitForAim());
    ShootAt(*PickTarget());
    ASSERT_TRUE(WaitForAim());
    const engine::gfx::Image play = Keep("play");
    // The backdrop, the field's atlas, the HUD's atlases and the glyph pages: a handful of draws.
    std::printf("draw calls in play: %d\n", graphics->stats().drawCalls);
    EXPECT_LE(graphics->stats().drawCalls, 12);
    EXPECT_TRUE(
        Near(At(play, screen().btnUseItemBomb->btnUse->object(), {-38, 0}), engine::gfx::ColorFromBytes(255, 179, 71)))
        << "the bomb button's face";

    model().levelShootCount = model().GetShootLimit() - 1;
    ShootAt(*PickTarget());
    ASSERT_TRUE(WaitFor([this] { return TopType() == "game_continue" && nav().topPanel()->isOpened(); }, 15));
    Frames(2);
    const engine::gfx::Image offer = Keep("continue");
    engine::Object& revive = *nav().topPanel()->object().Find("Window/Revive");
    EXPECT_TRUE(Near(At(offer, revive, {-130, 0}), engine::gfx::ColorFromBytes(79, 207, 95))) << "the revive button";

    Tap(*nav().topPanel()->object().Find("Window/Close"));
    ASSERT_TRUE(WaitFor([this] { return TopType() == "game_over" && nav().topPanel()->isOpened(); }, 10));
    Frames(2);
    const engine::gfx::Image over = Keep("game-over");
    EXPECT_TRUE(Near(At(over, *nav().topPanel()->object().Find("Window/Retry"), {-110, 0}),
                     engine::gfx::ColorFromBytes(79, 207, 95)));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
