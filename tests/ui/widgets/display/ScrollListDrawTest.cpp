// A recycled scroll list as drawn: each row in its record's colour, clipped to the view, and the
// rows bound again after a scroll.
#include <memory>

#include "engine/core/ComponentTypes.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetComponents.h"
#include "engine/widgets/display/WidgetDrawing.h"
#include "foundation/ContentFolder.h"
#include "ui/widgets/ScrollViewItemBase.h"
#include "ui/widgets/ScrollViewListBase.h"
#include "ui/widgets/UIWrapContentExtend.h"

namespace Tavik {
namespace {

using engine::Color;
namespace w = engine::widgets;

struct Shade : ScrollViewItemBase::DataBase {
    Shade(int id, Color colour) : DataBase(id), colour(colour) {}
    Color colour;
};

class ShadeRow : public ScrollViewItemBase {
public:
    void SetData(const DataPtr& data) override {
        ScrollViewItemBase::SetData(data);
        if (auto* shade = dynamic_cast<Shade*>(data.get()))
            object().GetComponent<w::Widget>()->color = shade->colour;
    }
};

class ScrollListDrawTest : public w::WidgetDrawTest {};

// Rows of 80 in a view of 400 (y 200 to -200): red, green, blue again and again, a gap of 10
// between rows in the black background.
TEST_F(ScrollListDrawTest, RowsShowTheirRecordsInsideTheViewOnly) {
    root->camera().backgroundColor = {0, 0, 0, 1};
    auto& types = engine::ComponentTypes::Shared();
    w::RegisterWidgetComponents(types);
    types.Add<ShadeRow>("ShadeRow");
    ContentFolder content;
    content.Write("templates/Test/Shade.yaml",
                  "name: Shade\n"
                  "components:\n"
                  "  - { type: SpriteWidget, sprite: ui/white, spriteType: 1, size: [200, 70] }\n"
                  "  - { type: ShadeRow }\n");

    w::Panel& clip = MakePanel("Scroll", 1);
    clip.clipping = w::Clipping::Rect;
    clip.clipRegion = {0, 0, 200, 400};
    auto& scroll = clip.object().AddComponent<w::ScrollView>(
        [](w::ScrollView& s) { s.movement = w::ScrollView::Movement::Vertical; });
    engine::Object& container = Child("Content", &clip.object(), {0, 160});
    auto& wrap = container.AddComponent<UIWrapContentExtend>([](UIWrapContentExtend& c) { c.itemSize = 80; });
    auto& list = Child("List").AddComponent<ScrollViewListBase>([&](ScrollViewListBase& l) {
        l.uiPanel = &clip;
        l.scrollView = &scroll;
        l.wrapContent = &wrap;
    });
    const Color shades[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    auto records = std::make_shared<ScrollViewListBase::DataList>();
    for (int i = 0; i < 30; ++i)
        records->push_back(std::make_shared<Shade>(i, shades[i % 3]));
    ScrollViewListBase::Config config;
    config.itemTemplatePath = "Test/Shade";
    list.Init(records, config);
    Frame();
    Frame();

    engine::gfx::Image atRest = Frame();
    for (int row = 0; row < 5; ++row)
        EXPECT_PIXEL(atRest, glm::vec2(0, 160 - 80 * row), shades[row % 3]) << row;
    EXPECT_PIXEL(atRest, glm::vec2(0, 160 - 40), Color(0, 0, 0, 1));  // between two rows
    EXPECT_PIXEL(atRest, glm::vec2(0, -240), Color(0, 0, 0, 1));      // a row below the view is cut
    EXPECT_PIXEL(atRest, glm::vec2(0, -210), Color(0, 0, 0, 1));

    list.Move(80 * 20);  // record 20 at the top
    engine::gfx::Image scrolled = Frame();
    for (int row = 0; row < 5; ++row)
        EXPECT_PIXEL(scrolled, glm::vec2(0, 160 - 80 * row), shades[(20 + row) % 3]) << row;
}

}  // namespace
}  // namespace Tavik
