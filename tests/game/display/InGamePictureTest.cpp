// The in-game screen as a player sees it, drawn into a real window: play under way, the offer of
// an item, the revive offer and the game-over panel. Set GORPY_KEEP_FRAMES to a folder to keep the pictures for a
// person to look at.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "../GameFixture.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Root.h"
#include "game/display/PictureWindow.h"
#include "game/screens/ingame/VWidgetUseItem.h"

namespace {

class InGamePictureTest : public GameTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(pictures.Open({540, 960, "in game"}, &engine)); }
    void TearDown() override { pictures.Close(); }
    engine::gfx::Image Keep(const std::string& name) { return pictures.Keep("ingame-" + name); }
    /// The colour at an offset (screen pixels) from a widget's centre.
    engine::Color At(const engine::gfx::Image& shot, const engine::Object& widget, glm::vec2 offset) {
        const glm::vec2 p = UiToScreen(widget) + offset;
        return shot.Pixel(static_cast<int>(p.x), shot.height() - 1 - static_cast<int>(p.y));
    }

    /// The open panel's coin balance sits clear of the dimmed HUD's texts and of the panel's card.
    void ExpectCoinsClear();

    PictureWindow pictures;
};

/// The screen rectangle (x0, y0, x1, y1) of what a widget draws: a label's glyphs, else its box.
glm::vec4 Drawn(engine::widgets::Widget& widget) {
    engine::Camera& ui = engine::widgets::Root::For(widget.object())->camera();
    glm::vec4 r{1e9f, 1e9f, -1e9f, -1e9f};
    auto add = [&](glm::vec2 local) {
        const glm::vec3 p = ui.WorldToScreenPoint(widget.object().TransformPoint(glm::vec3(local, 0)));
        r = {std::min(r.x, p.x), std::min(r.y, p.y), std::max(r.z, p.x), std::max(r.w, p.y)};
    };
    if (dynamic_cast<engine::widgets::Label*>(&widget)) {
        for (const auto& v : widget.geometry().vertices())
            add(glm::vec2(v.position));
    } else {
        const glm::vec4 box = widget.drawingRect();
        add({box.x, box.y});
        add({box.z, box.w});
    }
    return r;
}

bool Overlap(glm::vec4 a, glm::vec4 b) {
    return std::min(a.z, b.z) > std::max(a.x, b.x) && std::min(a.w, b.w) > std::max(a.y, b.y);
}

bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
}

void InGamePictureTest::ExpectCoinsClear() {
    engine::Object& panel = nav().topPanel()->object();
    engine::Object& coins = *panel.Find("Coins");
    std::vector<glm::vec4> counter;
    for (const char* part : {"Back", "Coin", "Count"})
        counter.push_back(Drawn(*coins.Find(part)->GetComponent<engine::widgets::Widget>()));
    std::vector<engine::Object*> clearOf{panel.Find("Window/Shadow")};
    auto under = [](const engine::Object* o, const engine::Object& root) {
        for (; o; o = o->parent())
            if (o == &root)
                return true;
        return false;
    };
    for (engine::widgets::Widget* widget : engine::widgets::Widget::all()) {
        auto* label = dynamic_cast<engine::widgets::Label*>(widget);
        if (label && !label->text.empty() && label->isVisible() && under(&label->object(), screen().object()) &&
            !under(&label->object(), panel))
            clearOf.push_back(&label->object());
    }
    EXPECT_GT(clearOf.size(), 5u);
    for (engine::Object* other : clearOf)
        for (const glm::vec4& part : counter)
            EXPECT_FALSE(Overlap(part, Drawn(*other->GetComponent<engine::widgets::Widget>())))
                << TopType() << ": " << other->name();
}

TEST_F(InGamePictureTest, PlayAndTheEndOfALevelLookFinished) {
    // Shots that merge nothing, on a level that no two shots clear, so that the level is lost.
    auto miss = [this] {
        for (const auto& u : model().units)
            if (u && u->type() == UnitType::Ball && u->shape() != model().currUnit->shape() && u->isReady())
                return u->pos();
        return glm::vec3(0.2f, -1, 0);
    };
    GameData::instance().SetLastClearedLevel(1, true);
    Start();
    ASSERT_TRUE(WaitForAim());
    ShootAt(miss());
    ASSERT_TRUE(WaitForAim());
    const engine::gfx::Image play = Keep("play");
    // The backdrop, the field's atlas, the HUD's atlases and the glyph pages: a handful of draws.
    std::printf("draw calls in play: %d\n", pictures.graphics->stats().drawCalls);
    EXPECT_LE(pictures.graphics->stats().drawCalls, 12);
    EXPECT_TRUE(
        Near(At(play, screen().btnUseItemBomb->btnUse->object(), {-38, 0}), engine::gfx::ColorFromBytes(255, 179, 71)))
        << "the bomb button's face";
    // The offer of one more item comes up in play too.
    ASSERT_NE(nav().PushPanel("item_buy"), nullptr);
    ASSERT_TRUE(WaitPanel("item_buy"));
    Frames(2);
    Keep("item-buy");
    ExpectCoinsClear();
    Tap(*nav().topPanel()->object().Find("Window/Close"));
    ASSERT_TRUE(WaitFor([this] { return TopType() != "item_buy"; }, 10));
    ASSERT_TRUE(WaitForAim());

    model().levelShootCount = model().GetShootLimit() - 1;
    ShootAt(miss());
    ASSERT_TRUE(WaitPanel("game_continue", 15)) << TopType();
    Frames(2);
    const engine::gfx::Image offer = Keep("continue");
    engine::Object& revive = *nav().topPanel()->object().Find("Window/Revive");
    EXPECT_TRUE(Near(At(offer, revive, {-130, 0}), engine::gfx::ColorFromBytes(79, 207, 95))) << "the revive button";
    ExpectCoinsClear();

    Tap(*nav().topPanel()->object().Find("Window/Close"));
    ASSERT_TRUE(WaitPanel("game_over"));
    Frames(2);
    const engine::gfx::Image over = Keep("game-over");
    EXPECT_TRUE(Near(At(over, *nav().topPanel()->object().Find("Window/Retry"), {-110, 0}),
                     engine::gfx::ColorFromBytes(79, 207, 95)));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
