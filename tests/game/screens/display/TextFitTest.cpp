// Every text of the main screens, laid out at the pixel size of a real window of each screen shape
// the game is made for: it fits its own box, stays on the screen and inside the button or card it
// sits on, and keeps clear of the other texts of its panel. Laid out from the glyphs as drawn.
// Set GORPY_KEEP_FRAMES to a folder to keep a picture of each screen checked.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/SpriteWidget.h"
#include "game/GameFixture.h"
#include "game/display/PictureWindow.h"
#include "game/screens/PanelType.h"
#include "ui/panels/PanelTemplates.h"

namespace {

namespace w = engine::widgets;

struct ScreenShape {
    int width;
    int height;
};

void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

/// A rectangle in screen pixels: x0, y0, x1, y1.
struct Rect {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;

    void Add(glm::vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool Inside(const Rect& box, float slack) const {
        return x0 >= box.x0 - slack && y0 >= box.y0 - slack && x1 <= box.x1 + slack && y1 <= box.y1 + slack;
    }
    bool Overlaps(const Rect& o, float slack) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > slack && std::min(y1, o.y1) - std::max(y0, o.y0) > slack;
    }
};

std::string Describe(const Rect& r) {
    char line[96];
    std::snprintf(line, sizeof line, "[%.0f, %.0f .. %.0f, %.0f]", r.x0, r.y0, r.x1, r.y1);
    return line;
}

/// The path of an object from its scene's top, for messages.
std::string PathOf(const engine::Object& object) {
    std::string path = object.name();
    for (const engine::Object* p = object.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

class TextFitTest : public GameTest, public testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override {
        const ScreenShape shape = GetParam();
        ASSERT_NO_FATAL_FAILURE(
            pictures.Open({.width = shape.width, .height = shape.height, .title = "texts", .hidden = true}));
        engine::Screen::SetSize(shape.width, shape.height);
        // Only the frames that are checked are drawn, which keeps the large shapes quick.
    }
    void TearDown() override { pictures.Close(); }

    /// Draws the frame as it stands and checks every text on the screen, or only those under
    /// `within`; `where` names the screen.
    void CheckTexts(const std::string& where, const engine::Object* within = nullptr) {
        pictures.step->Draw();
        if (PictureWindow::keeping()) {
            const ScreenShape shape = GetParam();
            std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height) + "-" + where;
            std::replace(name.begin(), name.end(), ' ', '-');
            pictures.Keep(name);
        }
        const float px = static_cast<float>(engine::Screen::width()) / 540.0f;  // pixels per design unit
        const Rect screenRect{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
        struct Printed {
            w::Label* label;
            Rect text;
        };
        std::vector<Printed> printed;
        for (w::Widget* widget : w::Widget::all()) {
            auto* label = dynamic_cast<w::Label*>(widget);
            if (!label || label->text.empty() || !label->isVisible() || label->effectiveAlpha() < 0.05f ||
                !label->panel() || label->panel()->effectiveAlpha() < 0.05f)
                continue;
            engine::Object& object = label->object();
            if (within && !Under(object, *within))
                continue;
            // Texts scrolled out of a clipping panel are not seen.
            if (!label->Contains(object.position()))
                continue;
            const std::string name = where + ": " + PathOf(object) + " \"" + label->text + "\"";
            const Rect text = ScreenRect(object, label->geometry());
            if (text.empty())
                continue;
            const Rect box = ScreenRect(object, label->drawingRect());
            Report(label->fits(), name + " does not fit its box at font size " + std::to_string(label->usedFontSize()));
            // An outline or shadow reaches a few units past the glyphs.
            const float slack = (4 + std::max(label->effectDistance.x, label->effectDistance.y)) * px;
            if (label->overflow != engine::gfx::TextOverflow::Overflow)
                Report(text.Inside(box, slack),
                       name + " spills out of its box: " + Describe(text) + " in " + Describe(box));
            Report(text.Inside(screenRect, 1), name + " leaves the screen: " + Describe(text));
            // A text whose middle lies on a button or card must stay on it; a caption beside one may not.
            const w::SpriteWidget* under = BoxUnder(object);
            const Rect card = under ? ScreenRect(under->object(), under->drawingRect()) : Rect{};
            const glm::vec2 middle{(text.x0 + text.x1) / 2, (text.y0 + text.y1) / 2};
            if (under && Rect{middle.x, middle.y, middle.x, middle.y}.Inside(card, 0)) {
                Report(text.Inside(card, slack), name + " spills out of " + PathOf(under->object()) + ": " +
                                                     Describe(text) + " in " + Describe(card));
            }
            printed.push_back({label, text});
        }
        for (std::size_t i = 0; i < printed.size(); ++i)
            for (std::size_t j = i + 1; j < printed.size(); ++j) {
                const Printed& a = printed[i];
                const Printed& b = printed[j];
                if (a.label->panel() != b.label->panel())
                    continue;  // a panel in front covers the one behind
                Report(!a.text.Overlaps(b.text, 2 * px), where + ": \"" + a.label->text + "\" " + Describe(a.text) +
                                                             " and \"" + b.label->text + "\" " + Describe(b.text) +
                                                             " overlap (" + PathOf(a.label->object()) + ", " +
                                                             PathOf(b.label->object()) + ")");
            }
        ++checked;
        checkedTexts += printed.size();
    }

    /// Opens every panel of the table on the title scene in turn and checks each once it is open.
    void CheckEveryPanel() {
        const auto& table = Tavik::PanelTemplates::instance().templates;
        for (const auto& row : table) {
            if (row.name == PanelType::STAGE_START)
                continue;  // the in-game screen's own
            Tavik::UIPanelController* panel = nav().PushPanel(row.name);
            ASSERT_TRUE(panel) << row.name;
            const engine::Ref<engine::Object> shown(&panel->object());
            Seconds(1);
            if (shown)  // an ad that ended closes itself
                CheckTexts(row.name, shown.TryGet());
            while (nav().hasOpenedPanel())
                nav().PopPanel();
            Frames(2);
        }
    }

    std::set<std::string> faults;
    int checked = 0;
    std::size_t checkedTexts = 0;

private:
    void Report(bool ok, const std::string& fault) {
        if (!ok && faults.insert(fault).second)
            ADD_FAILURE() << fault;
    }
    static bool Under(const engine::Object& object, const engine::Object& root) {
        for (const engine::Object* p = &object; p; p = p->parent())
            if (p == &root)
                return true;
        return false;
    }
    /// The sprite of the nearest enclosing object that has one: the button or card a text sits on.
    static const w::SpriteWidget* BoxUnder(const engine::Object& object) {
        for (const engine::Object* p = object.parent(); p; p = p->parent())
            if (const auto* sprite = p->GetComponent<w::SpriteWidget>())
                return sprite->isVisible() && sprite->effectiveAlpha() > 0.05f ? sprite : nullptr;
        return nullptr;
    }
    static glm::vec2 ToScreen(const engine::Object& object, glm::vec2 local) {
        engine::Camera& ui = w::Root::For(object)->camera();
        return glm::vec2(ui.WorldToScreenPoint(object.TransformPoint(glm::vec3(local, 0))));
    }
    static Rect ScreenRect(const engine::Object& object, glm::vec4 local) {
        Rect r;
        for (glm::vec2 corner : {glm::vec2(local.x, local.y), glm::vec2(local.z, local.w)})
            r.Add(ToScreen(object, corner));
        return r;
    }
    static Rect ScreenRect(const engine::Object& object, const w::WidgetGeometry& glyphs) {
        Rect r;
        for (const auto& v : glyphs.vertices())
            r.Add(ToScreen(object, glm::vec2(v.position)));
        return r;
    }

    PictureWindow pictures;
};

TEST_P(TextFitTest, TheTitleAndItsPanels) {
    GameData::instance().SetLastClearedLevel(4, true);
    engine.LoadSceneNow("Title");
    Frames(2);
    ASSERT_TRUE(WaitFor([this] { return TopType() == "attend"; }, 3));
    Seconds(1);
    CheckTexts("the calendar over the title");
    nav().PopPanel();
    Seconds(1);
    CheckTexts("the title");
    CheckEveryPanel();
    std::printf("%d screens, %zu texts\n", checked, checkedTexts);
    EXPECT_GT(checkedTexts, 100u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_P(TextFitTest, PlayAndItsPanels) {
    Start();
    ASSERT_TRUE(WaitFor([this] { return TopType() == PanelType::STAGE_START; }, 5));
    Seconds(0.5);
    CheckTexts("the level's start");
    ASSERT_TRUE(WaitForAim());
    CheckTexts("play");
    CheckEveryPanel();
    std::printf("%d screens, %zu texts\n", checked, checkedTexts);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(Shapes, TextFitTest,
                         testing::Values(ScreenShape{405, 720}, ScreenShape{540, 960}, ScreenShape{540, 1200},
                                         ScreenShape{1080, 1920}),
                         [](const testing::TestParamInfo<ScreenShape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
