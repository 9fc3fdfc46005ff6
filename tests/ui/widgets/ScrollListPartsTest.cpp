// The scroll list's scroll bar, page buttons and row effects.
#include <gtest/gtest.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollBar.h"
#include "ui/widgets/ScrollListFixture.h"

namespace Tavik::testing {
namespace {

class ScrollListPartsTest : public ScrollListTest {
protected:
    engine::widgets::ScrollBar& Bar() {
        namespace w = engine::widgets;
        engine::Object& holder = Child("Bar", nullptr, {200, -200});
        auto& track = Make<w::Widget>("Track", &holder, {0, 0}, {20, 500});
        auto& thumb = Make<w::Widget>("Thumb", &holder, {0, 0}, {20, 100});
        auto& bar = holder.AddComponent<w::ScrollBar>([&](w::ScrollBar& b) {
            b.foreground = &thumb;
            b.background = &track;
            b.direction = w::BarDirection::TopToBottom;
        });
        list->scrollbar = &bar;
        return bar;
    }
};

TEST_F(ScrollListPartsTest, TheBarFollowsTheContentAcrossItsRange) {
    MakeList();
    engine::widgets::ScrollBar& bar = Bar();
    Build(20);  // the range: 2000 - 500
    EXPECT_FLOAT_EQ(bar.barSize(), 0.25f);
    EXPECT_EQ(bar.value(), 0);
    list->Move(750);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    list->Move(750);
    EXPECT_EQ(bar.value(), 1);

    struct Case {
        float offset;
        bool directly;
        float before, value;
    };
    const Case cases[] = {
        {1500 * 0.9995f, true, 0, 1},  // close to an end shows the end
        {1500 * 0.0005f, true, 1, 0},
        {1500, false, 0, 0.2f},  // not directly: a fifth of the way there
        {-300, true, 1, 0},      // past the start: held at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        bar.setValue(c.before);
        clip->object().setLocalPosition({0, c.offset, 0});
        list->UpdateScrollBar(c.directly);
        EXPECT_NEAR(bar.value(), c.value, 1e-5);
    }
}

TEST_F(ScrollListPartsTest, ReleasingTheBarSpringsTheContentToItsValue) {
    MakeList();
    engine::widgets::ScrollBar& bar = Bar();
    Build(20);
    bar.setValue(0.4f);
    list->OnScrollBarPressed(true);  // a press alone moves nothing
    Frames(30);
    EXPECT_EQ(offset(), 0);
    list->OnScrollBarPressed(false);
    Frames(90);
    EXPECT_NEAR(offset(), 600, 0.5f);
    EXPECT_EQ(Shown()[1], 105);  // rows rebound on the way; the one above the view shows 104
}

TEST_F(ScrollListPartsTest, WithoutABarMovesStillWork) {
    MakeList();
    Build(20);
    list->Move(300);
    list->UpdateScrollBar();
    list->OnScrollBarChanged();
    EXPECT_EQ(offset(), 300);
}

TEST_F(ScrollListPartsTest, PagesBringTheNextRowsToTheTopOrTheLastOnesToTheBottom) {
    MakeList();
    namespace w = engine::widgets;
    auto& down = Make<w::Widget>("down", nullptr, {0, 300}, {50, 50}).object().AddComponent<w::Button>();
    auto& up = Make<w::Widget>("up", nullptr, {100, 300}, {50, 50}).object().AddComponent<w::Button>();
    list->btnScrollDn = &down;
    list->btnScrollUp = &up;
    Build(20);
    down.OnClick();
    EXPECT_EQ(offset(), 400);  // the row at -400 comes to the top
    down.OnClick();
    EXPECT_EQ(offset(), 800);
    up.OnClick();
    EXPECT_EQ(offset(), 400);  // the row just above the view comes to the bottom
    up.OnClick();
    up.OnClick();  // held within the bounds at the start
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollListPartsTest, RowsGrowTowardTheZeroLine) {
    MakeList();
    list->itemScaleAct = true;
    list->distLimit = 200;
    Build(20);
    Frames(1);
    // Rows at world y 0, -100 and -200 of the root (at the screen's middle, y 0).
    auto rows = list->GetVisibleItems();
    EXPECT_FLOAT_EQ(rows[0]->object().localScale().x, 2);
    EXPECT_FLOAT_EQ(rows[1]->object().localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(rows[2]->object().localScale().x, 1);
    EXPECT_FLOAT_EQ(rows[5]->object().localScale().x, 1);

    list->StopScaleAnimation();
    list->Move(100);
    Frames(1);
    EXPECT_FLOAT_EQ(rows[1]->object().localScale().x, 1.25f);  // stopped: no longer follows
    list->StartAnimation();
    Frames(1);
    EXPECT_FLOAT_EQ(rows[1]->object().localScale().x, 2);
}

TEST_F(ScrollListPartsTest, ScaleSwitchedOffStartsAndStopsNothing) {
    MakeList();
    Build(20);
    list->StartScaleAnimation();
    Frames(2);
    EXPECT_FLOAT_EQ(list->GetVisibleItems()[0]->object().localScale().x, 1);
}

TEST_F(ScrollListPartsTest, RowChildrenShiftAwayFromTheCentreMark) {
    content.Write("templates/Test/Row.yaml",
                  "name: Row\n"
                  "components:\n"
                  "  - { type: Widget, size: [100, 100] }\n"
                  "  - { type: TestRow, moveLimitMark: \"@Limit\" }\n"
                  "children:\n"
                  "  - { name: Limit, position: [-40, 0, 0] }\n"
                  "  - { name: Face, position: [5, 0, 0] }\n");
    MakeList(engine::widgets::ScrollView::Movement::Horizontal, {250, 0, 500, 100});
    list->itemDistanceAct = true;
    list->centerMark = &Child("Centre", nullptr, {200, 0});
    list->maxDistanceMark = &Child("Far", nullptr, {400, 0});
    Build(20);
    Frames(1);
    auto face = [&](int i) { return list->GetVisibleItems()[static_cast<std::size_t>(i)]->object().FindChild("Face"); };
    // Rows at x 0, 100, ... of the root; the centre at 200 and full shift 200 away.
    EXPECT_FLOAT_EQ(face(2)->localPosition().x, 5);       // on the mark: no shift
    EXPECT_FLOAT_EQ(face(3)->localPosition().x, 5 + 20);  // half way: half of 40, rightward
    EXPECT_FLOAT_EQ(face(1)->localPosition().x, 5 - 20);
    EXPECT_FLOAT_EQ(face(0)->localPosition().x, 5 - 40);
    EXPECT_FLOAT_EQ(face(6)->localPosition().x, 5 + 40);  // beyond the far mark: the whole shift
}

TEST_F(ScrollListPartsTest, ADistanceEffectWithoutItsMarksMovesNothing) {
    content.Write("templates/Test/Row.yaml",
                  "name: Row\n"
                  "components:\n"
                  "  - { type: Widget, size: [100, 100] }\n"
                  "  - { type: TestRow, moveLimitMark: \"@Limit\" }\n"
                  "children:\n"
                  "  - { name: Limit, position: [-40, 0, 0] }\n");
    MakeList(engine::widgets::ScrollView::Movement::Horizontal, {250, 0, 500, 100});
    list->itemDistanceAct = true;
    list->centerMark = &Child("Centre", nullptr, {200, 0});
    list->maxDistanceMark = list->centerMark;  // at the same place
    Build(20);
    Frames(2);
    for (ScrollViewItemBase* row : list->GetVisibleItems())
        EXPECT_EQ(row->curMoveX(), 0);
}

}  // namespace
}  // namespace Tavik::testing
