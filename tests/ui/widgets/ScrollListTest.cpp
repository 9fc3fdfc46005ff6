// The recycled scroll list: how many rows it makes, how it binds them as the content moves, its
// moves by code and its focus, and what it does with ids, lists and sizes that do not fit.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/ScrollListFixture.h"

namespace Tavik::testing {
namespace {

using Movement = engine::widgets::ScrollView::Movement;

TEST_F(ScrollListTest, ItMakesAtMostTheVisibleRowsAndFourAndNamesThemInOrder) {
    struct Case {
        int records, rows, minIndex;
        bool fits;
    };
    const Case cases[] = {{1, 1, -1, true}, {3, 3, -2, true}, {5, 5, -4, true}, {20, 9, -19, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        MakeList();
        Build(c.records);
        const auto rows = list->GetVisibleItems();
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        EXPECT_EQ(rows[0]->object().name(), "00");
        EXPECT_EQ(rows.back()->object().name(), (c.rows < 10 ? "0" : "") + std::to_string(c.rows - 1));
        EXPECT_EQ(wrap->minIndex, c.minIndex);
        EXPECT_EQ(wrap->maxIndex, 0);
        EXPECT_EQ(scroll->disableDragIfFits, c.fits);
        EXPECT_TRUE(list->started());
        // Each row shows the record of its place.
        std::vector<int> expected;
        for (int i = 0; i < c.rows; ++i)
            expected.push_back(100 + i);
        EXPECT_EQ(Shown(), expected);
        engine::DestroyImmediate(clip->object());
        engine::DestroyImmediate(list->object());
    }
}

TEST_F(ScrollListTest, RowsAreBoundAgainAsTheContentMovesInStepsOfOneRow) {
    MakeList();
    Build(20);
    std::vector<float> steps;
    scroll->onMoved.Add([&] { steps.push_back(offset()); });
    list->Move(350);
    EXPECT_EQ(steps, (std::vector<float>{100, 200, 300, 350}));
    EXPECT_EQ(Shown().front(), 101);  // the rows that left the top came back below
    EXPECT_EQ(Shown().back(), 109);

    steps.clear();
    list->Move(0);
    EXPECT_TRUE(steps.empty());
    list->Move(-350);
    EXPECT_EQ(steps, (std::vector<float>{250, 150, 50, 0}));
    EXPECT_EQ(Shown().front(), 100);

    list->Move(glm::vec3(0, 1500, 0));  // to the end
    EXPECT_EQ(offset(), 1500);
    EXPECT_EQ(Shown().back(), 119);
    list->ResetPosition();
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(Shown().front(), 100);
}

TEST_F(ScrollListTest, AShorterListDestroysRowsFromTheEndAndKeepsThePlaceItCan) {
    MakeList();
    Build(30);
    auto rows = list->GetVisibleItems();
    ASSERT_EQ(rows.size(), 9u);
    auto* last = dynamic_cast<TestRow*>(rows.back());
    auto* first = rows.front();

    list->Move(2000);  // near the end of 30
    list->SetDataList(Records(12));
    EXPECT_EQ(Shown().back(), 111);  // the last record meets the bottom edge
    EXPECT_EQ(offset(), 700);

    list->SetDataList(Records(2));
    rows = list->GetVisibleItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.front(), first);
    EXPECT_EQ(last->destroyed, 1);
    EXPECT_EQ(offset(), 0);  // everything fits: back at the start
    EXPECT_EQ(Shown(), (std::vector<int>{100, 101}));

    list->SetDataList(Records(20), true);
    EXPECT_EQ(list->GetVisibleItems().size(), 9u);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollListTest, ADirectFocusScrollsALaterRecordIntoViewOrFocusesTheFirstRow) {
    struct Case {
        int records, dataIndex;
        float offset;
        std::vector<int> focused;
    };
    const Case cases[] = {
        {20, 3, 0, {100}},  // within the first screen: nothing moves
        // Five visible, half of them 2: record 8 comes to the top. The first row is focused,
        // whichever record it shows by then.
        {20, 10, 800, {109}},
        {3, 7, 0, {}},          // the first row would be 0: nothing is focused
        {20, 19, 1500, {118}},  // no further than the last record at the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataIndex);
        MakeList();
        Build(c.records, Direct(c.dataIndex));
        EXPECT_EQ(offset(), c.offset);
        EXPECT_EQ(list->focused, c.focused);
        engine::DestroyImmediate(clip->object());
        engine::DestroyImmediate(list->object());
    }
}

TEST_F(ScrollListTest, CentringMovesARecordToThePivotAndStepsStopAtTheEnds) {
    MakeList();
    scroll->contentPivot = engine::widgets::ScrollView::ContentPivot::Top;
    ScrollViewListBase::Config config = Direct();
    config.initialFocusType = ScrollViewListBase::InitialFocusType::UseUICenterOnChild;
    config.dataIndex = -1;
    Build(20, config);
    EXPECT_EQ(list->focused, (std::vector<int>{100}));
    EXPECT_EQ(list->focusedDataIndex(), 0);

    list->CenterOnDirectly(106);  // the row's middle goes to the top edge's middle
    EXPECT_EQ(offset(), 650);
    EXPECT_EQ(list->focused.back(), 106);
    list->CenterOnNext();
    EXPECT_EQ(list->focused.back(), 107);
    list->CenterOnPrev();
    list->CenterOnPrev();
    EXPECT_EQ(list->focused.back(), 105);

    list->CenterOnDirectly(100);
    const std::size_t seen = list->focused.size();
    list->CenterOnPrev();  // nothing before the first
    list->CenterOnDirectly(119);
    list->CenterOnNext();  // nor after the last
    EXPECT_EQ(list->focused.size(), seen + 1);
    list->CenterOn(100);  // no row shows it now
    EXPECT_EQ(list->focused.size(), seen + 1);
}

TEST_F(ScrollListTest, ACentringComponentSpringsTheContentAndReportsTheRow) {
    MakeList();
    container->AddComponent<engine::widgets::CenterOnChild>();
    scroll->contentPivot = engine::widgets::ScrollView::ContentPivot::Center;
    ScrollViewListBase::Config config = Direct(104);  // centring takes the value as an id
    config.initialFocusType = ScrollViewListBase::InitialFocusType::UseUICenterOnChild;
    Build(20, config);
    Frames(60);
    EXPECT_EQ(list->focused.back(), 104);
    EXPECT_NEAR(offset(), 200, 0.5f);  // record 4's middle at the clip's middle, y -200
}

TEST_F(ScrollListTest, RecordsAreFoundByIdAndUpdatedInTheirRows) {
    MakeList();
    Build(10);
    EXPECT_EQ(list->GetDataIndex(103), 3);
    EXPECT_EQ(list->GetData(103), (*list->itemDataList())[3]);
    EXPECT_EQ(list->GetItemIndex(103), 3);
    EXPECT_EQ(list->GetItemIndex(109), -1);  // no row shows it yet

    auto* row = dynamic_cast<TestRow*>(list->GetVisibleItems()[3]);
    const int draws = row->draws;
    auto replacement = std::make_shared<ColourRecord>(103, engine::Color(1, 1, 1, 1));
    list->UpdateData(replacement);
    EXPECT_EQ(row->data(), replacement);
    EXPECT_EQ(row->draws, draws + 1);

    list->RemoveData(101);
    EXPECT_EQ(list->itemDataList()->size(), 9u);
    EXPECT_EQ(Shown()[1], 102);
    list->UpdateAllItem();
}

TEST_F(ScrollListTest, AbsentIdsEmptyListsAndRowsOfNoSizeDoNothing) {
    MakeList();
    list->Init(Records(0), Direct());
    list->Init(nullptr, Direct());
    Frames(2);
    EXPECT_FALSE(list->started());
    EXPECT_TRUE(list->GetVisibleItems().empty());

    Build(10);
    EXPECT_EQ(list->GetData(5), nullptr);
    list->RemoveData(5);
    list->UpdateData(std::make_shared<ColourRecord>(5, engine::Color(1, 1, 1, 1)));
    list->CenterOnDirectly(5);
    EXPECT_EQ(list->itemDataList()->size(), 10u);
    list->SetDataList(nullptr);
    EXPECT_EQ(list->GetVisibleItems().size(), 9u);
    list->SetDataList(Records(0));
    EXPECT_TRUE(list->GetVisibleItems().empty());

    MakeList();
    wrap->itemSize = 0;
    Build(10);
    list->Move(300);
    list->FocusItem(8);
    EXPECT_EQ(list->GetVisibleItemCount(), 0);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollListTest, ABuildAgainAddsNoHandlersTwice) {
    MakeList();
    auto& up = Make<engine::widgets::Widget>("up", nullptr, {0, 300}, {50, 50})
                   .object()
                   .AddComponent<engine::widgets::Button>();
    list->btnScrollUp = &up;
    Build(20);
    Build(20);
    EXPECT_EQ(up.onClick.size(), 1u);
    EXPECT_EQ(list->GetVisibleItems().size(), 9u);
}

TEST_F(ScrollListTest, AHorizontalListGoesRightward) {
    MakeList(Movement::Horizontal, {250, 0, 500, 100});
    Build(20);
    EXPECT_EQ(wrap->minIndex, 0);
    EXPECT_EQ(wrap->maxIndex, 19);
    EXPECT_EQ(list->GetVisibleItems()[3]->object().localPosition().x, 300);
    EXPECT_EQ(list->GetItemVirtualLocalPos(107), glm::vec3(700, 0, 0));
    list->Move(-300);  // a horizontal list shows later records moving left
    EXPECT_EQ(clip->object().localPosition().x, -300);
    EXPECT_EQ(list->GetItemIndex(100), -1);
}

}  // namespace
}  // namespace Tavik::testing
