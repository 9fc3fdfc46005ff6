// The scroll view: dragging with bounds and carried speed, recycling rows, centring and springs.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/WrapContainer.h"

namespace engine::widgets {
namespace {

using Phase = PointerEvent::Phase;

/// A clip region 300 wide and 500 high whose top edge is at y 50 of the root, so that rows of
/// 100 laid out from y 0 downward show five at rest; its content object holds the rows.
class ScrollViewTest : public WidgetTest {
protected:
    ScrollView& MakeScroll(ScrollView::Movement movement, glm::vec4 region = {0, -200, 300, 500}) {
        Panel& p = MakePanel("Scroll", 1);
        p.clipping = Clipping::Rect;
        p.clipRegion = region;
        clip = &p;
        scroll = &p.object().AddComponent<ScrollView>([&](ScrollView& s) { s.movement = movement; });
        content = &Child("Content", &p.object());
        scroll->onDragStarted.Add([this] { heard.push_back("started"); });
        scroll->onDragFinished.Add([this] { heard.push_back("finished"); });
        scroll->onStoppedMoving.Add([this] { heard.push_back("stopped"); });
        scroll->onMomentumMove.Add([this] { ++momentumMoves; });
        return *scroll;
    }

    /// Rows named "00", "01", ... of 300 x 100 at the given steps down (or across).
    void Rows(int count, glm::vec2 step = {0, -100}) {
        for (int i = 0; i < count; ++i) {
            const std::string name = (i < 10 ? "0" : "") + std::to_string(i);
            Make<Widget>(name.c_str(), content, step * static_cast<float>(i), {300, 100});
        }
    }

    WrapContainer& MakeWrap(int records) {
        wrap = &content->AddComponent<WrapContainer>([&](WrapContainer& w) {
            w.itemSize = 100;
            w.minIndex = -(records - 1);
            w.maxIndex = 0;
            w.onInitializeItem = [this](Object& row, int, int real) { shown[row.name()] = real; };
        });
        return *wrap;
    }

    /// Drags from `from` by `by` in `steps` moves, one frame each, and lets go.
    void DragBy(glm::vec2 from, glm::vec2 by, int steps) {
        Pointer(Phase::Down, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Pointer(Phase::Move, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        Pointer(Phase::Up, from + by);
        Frames(1);
    }

    float offsetY() const { return clip->object().localPosition().y; }

    Panel* clip = nullptr;
    ScrollView* scroll = nullptr;
    Object* content = nullptr;
    WrapContainer* wrap = nullptr;
    std::map<std::string, int> shown;  // row name to the record it shows
    std::vector<std::string> heard;
    int momentumMoves = 0;
};

TEST_F(ScrollViewTest, RowsRecycleAsTheContentMovesAndStopAtTheEndOfTheRange) {
    MakeScroll(ScrollView::Movement::Vertical);
    Rows(7);
    MakeWrap(20);
    Frames(1);
    EXPECT_FALSE(wrap->firstTime());
    EXPECT_EQ(shown["00"], 0);
    EXPECT_EQ(shown["06"], -6);
    EXPECT_TRUE(scroll->restrictWithinPanel);  // the last row could not go above the first record

    scroll->MoveRelative({0, 100, 0});
    EXPECT_EQ(shown["00"], 0);  // 300 above the centre: within the rows' half span of 350
    scroll->MoveRelative({0, 100, 0});
    EXPECT_EQ(shown["00"], -7);  // wrapped to the bottom: record 7
    EXPECT_FLOAT_EQ(content->FindChild("00")->localPosition().y, -700);
    EXPECT_FALSE(scroll->restrictWithinPanel);
    // The clip region stays where it is while the content slides.
    EXPECT_FLOAT_EQ(clip->clipOffset.y, -200);
    EXPECT_EQ(offsetY(), 200);

    scroll->MoveRelative({0, -200, 0});
    EXPECT_EQ(shown["00"], 0);

    for (int i = 0; i < 20; ++i)
        scroll->MoveRelative({0, 100, 0});
    EXPECT_EQ(shown["00"], -14);  // the rows end at record 19 and go no further
    std::vector<int> records;
    for (auto& [name, real] : shown)
        records.push_back(real);
    EXPECT_EQ(*std::min_element(records.begin(), records.end()), -19);
    EXPECT_TRUE(scroll->restrictWithinPanel);
}

TEST_F(ScrollViewTest, RowsLaidOutByNameAcrossAndNoItemSizeDoesNothing) {
    MakeScroll(ScrollView::Movement::Horizontal, {100, 0, 500, 100});
    for (const char* name : {"02", "00", "01"})
        Make<Widget>(name, content, {0, 0}, {100, 100});
    std::vector<std::pair<int, int>> reports;
    auto& w = content->AddComponent<WrapContainer>([&](WrapContainer& c) {
        c.onInitializeItem = [&](Object& row, int index, int real) {
            reports.push_back({index, real});
            EXPECT_EQ(row.name(), "0" + std::to_string(index));
        };
    });
    w.SortAlphabetically();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(content->FindChild("02")->localPosition().x, 200);

    reports.clear();
    w.itemSize = 0;
    w.SortAlphabetically();
    w.Wrap();
    scroll->MoveRelative({-1000, 0, 0});
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollViewTest, ASpringArrivesExactlyOnceAndMovesTheContentThroughTheScrollView) {
    MakeScroll(ScrollView::Movement::Vertical);
    int arrivals = 0;
    SpringPanel& spring = SpringPanel::Begin(clip->object(), {0, 300, 0}, 8);
    spring.onFinished = [&] { ++arrivals; };
    Frames(10);
    EXPECT_GT(offsetY(), 200);
    EXPECT_LT(offsetY(), 300);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FLOAT_EQ(clip->clipOffset.y, -offsetY());
    Frames(120);
    EXPECT_EQ(offsetY(), 300);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(spring.enabled());

    Object& plain = Child("Plain");
    SpringPanel::Begin(plain, {5, 0, 0}, 0);  // no strength: there at once
    Frames(1);
    EXPECT_EQ(plain.localPosition(), glm::vec3(5, 0, 0));
}

TEST_F(ScrollViewTest, ADragMovesTheContentAndAReleasePastTheEdgeSpringsBack) {
    MakeScroll(ScrollView::Movement::Vertical);
    Rows(10);
    DragBy({0, -100}, {0, 200}, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished"}));
    EXPECT_NEAR(offsetY(), 200, 60);  // the drag's way, carried a little further
    Frames(240);
    EXPECT_EQ(heard.back(), "stopped");
    EXPECT_GT(momentumMoves, 0);
    // Carried past the end of ten rows of 100 in a region of 500, and brought back to it.
    const float rest = offsetY();
    EXPECT_NEAR(rest, 500, 0.01f);

    heard.clear();
    DragBy({0, -100}, {0, -1000}, 5);  // far past the top
    const float released = offsetY();
    EXPECT_GT(rest - released, 0);
    EXPECT_LT(rest - released, 1000);  // past the edge it went only half the way
    Frames(240);
    EXPECT_NEAR(offsetY(), 0, 1e-3f);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished", "stopped"}));
}

TEST_F(ScrollViewTest, ContentThatFitsIgnoresDragsWhenAsked) {
    MakeScroll(ScrollView::Movement::Vertical);
    scroll->disableDragIfFits = true;
    Rows(3);
    EXPECT_FALSE(scroll->shouldMove());
    DragBy({0, -100}, {0, 150}, 3);
    EXPECT_EQ(offsetY(), 0);
    EXPECT_TRUE(heard.empty());
    Rows(8);  // now more than fits
    Frames(1);
    EXPECT_TRUE(scroll->shouldMove());
}

TEST_F(ScrollViewTest, CentringSpringsTheChosenChildToTheMiddle) {
    MakeScroll(ScrollView::Movement::Horizontal, {0, 0, 300, 100});
    Rows(5, {100, 0});
    for (Object* row : content->children())
        row->GetComponent<Widget>()->size = {100, 100};
    auto& centre = content->AddComponent<CenterOnChild>();
    std::vector<std::string> centred;
    centre.onCenter = [&](Object& o) { centred.push_back(o.name()); };
    Frames(1);
    centre.CenterOn(*content->FindChild("03"));
    Frames(200);
    EXPECT_NEAR(content->FindChild("03")->position().x, uiObject->position().x, 0.01f);
    EXPECT_EQ(centre.centeredObject(), content->FindChild("03"));

    // A drag that ends nearest "01" centres there.
    DragBy({0, 0}, {190, 0}, 4);
    Frames(200);
    EXPECT_NEAR(content->FindChild("01")->position().x, uiObject->position().x, 0.01f);
    EXPECT_EQ(centred, (std::vector<std::string>{"03", "01"}));
}

TEST_F(ScrollViewTest, AScrollBarPlacesItsBarAndFollowsTheTouch) {
    Object& holder = Child("Bar", nullptr, {0, -300});
    Widget& track = Make<Widget>("Track", &holder, {0, 0}, {300, 20});
    Widget& thumb = Make<Widget>("Thumb", &holder, {0, 0}, {10, 20});
    thumb.setDepth(1);
    int changes = 0;
    auto& bar = holder.AddComponent<ScrollBar>([&](ScrollBar& b) {
        b.foreground = &thumb;
        b.background = &track;
        b.onChange.Add([&] { ++changes; });
    });
    EXPECT_EQ(thumb.size.x, 75);  // a quarter of the track
    EXPECT_EQ(thumb.object().localPosition().x, -112.5f);
    std::vector<float> heard;  // a listener added later hears the value already changed
    EventListener::For(thumb.object()).onDrag.Add([&](glm::vec2) { heard.push_back(bar.value()); });

    Tap({145, -300});  // on the track's far end
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(thumb.object().localPosition().x, 112.5f);
    Pointer(Phase::Down, {120, -300});  // taken hold of 7.5 right of its middle
    Frames(1);
    Pointer(Phase::Move, {7.5f, -300});
    Frames(1);
    Pointer(Phase::Up, {7.5f, -300});
    Frames(1);
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    EXPECT_EQ(heard, (std::vector<float>{bar.value()}));
    EXPECT_EQ(changes, 2);

    bar.direction = BarDirection::TopToBottom;
    track.size = {20, 300};
    bar.setValue(0);
    EXPECT_EQ(thumb.size.y, 75);
    EXPECT_EQ(thumb.object().localPosition().y, 112.5f);  // at the top
}

}  // namespace
}  // namespace engine::widgets
