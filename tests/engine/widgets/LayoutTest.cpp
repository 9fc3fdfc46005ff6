// Where widgets end up: the root's fit to the screen, anchors, moves, alpha down the hierarchy,
// and the grid.
#include "WidgetFixture.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/widgets/AddChild.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/WidgetEvents.h"

namespace engine::widgets {
namespace {

void ExpectRect(const Widget& w, glm::vec4 expected) {
    glm::vec3 p = w.object().localPosition();
    glm::vec4 r = w.localRect();
    EXPECT_NEAR(p.x + r.x, expected.x, 1e-3f) << w.object().name();
    EXPECT_NEAR(p.y + r.y, expected.y, 1e-3f) << w.object().name();
    EXPECT_NEAR(p.x + r.z, expected.z, 1e-3f) << w.object().name();
    EXPECT_NEAR(p.y + r.w, expected.w, 1e-3f) << w.object().name();
}

TEST_F(WidgetTest, TheRootShowsTheWholeDesignWidthOrHeight) {
    struct Case {
        int width, height;
        glm::vec2 active;
        float pixelScale;
    };
    const Case cases[] = {
        {540, 960, {540, 960}, 1},
        {1080, 1920, {540, 960}, 2},
        {1080, 2520, {540, 1260}, 2},  // taller: the full width, more height
        {900, 960, {900, 960}, 1},     // wider: the full height
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(root->activeSize(), c.active) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(root->pixelScale(), c.pixelScale);
        Frames(1);
        EXPECT_FLOAT_EQ(root->camera().orthographicSize, c.active.y / 2);
    }
    EXPECT_EQ(root->camera().cullingMask, 1 << kLayer);
}

TEST_F(WidgetTest, AnchorsFollowTheParentAndTheScreenEdges) {
    Widget& frame = Make("frame", nullptr, {0, 0}, {300, 200});
    Widget& inset = Make("inset", &frame.object(), {0, 0}, {10, 10});
    inset.AnchorTo(AnchorTarget::Parent, {10, 20, -10, -20});
    Widget& bar = Make("bar", nullptr, {0, 0}, {100, 80});
    bar.anchors.left = {AnchorTarget::Screen, 0, 0};
    bar.anchors.right = {AnchorTarget::Screen, 1, 0};
    bar.anchors.top = {AnchorTarget::Screen, 1, -10};  // only the top: it keeps its height
    Frames(1);
    ExpectRect(inset, {-140, -80, 140, 80});
    ExpectRect(bar, {-270, 390, 270, 470});

    // A taller screen: the bar stays at the top edge; the inset follows its parent's new size.
    Screen::SetSize(540, 1260);
    frame.size = {400, 200};
    Frames(1);
    ExpectRect(bar, {-270, 540, 270, 620});
    ExpectRect(inset, {-190, -80, 190, 80});

    // A move takes the anchors along, by whole units.
    bar.Move({0.4f, -30.6f});
    Frames(1);
    ExpectRect(bar, {-270, 509, 270, 589});
    EXPECT_FALSE(frame.isAnchored());
}

TEST_F(WidgetTest, AlphaMultipliesThroughWidgetsAndPanels) {
    Panel& outer = MakePanel("outer", 1);
    Panel& inner = MakePanel("inner", 2, &outer.object());
    Widget& group = Make("group", &inner.object(), {0, 0}, {10, 10});
    Widget& leaf = Make("leaf", &group.object(), {0, 0}, {10, 10});
    outer.setAlpha(0.5f);
    inner.setAlpha(0.5f);
    group.setAlpha(0.8f);
    leaf.color = {1, 0, 0, 0.5f};
    EXPECT_FLOAT_EQ(leaf.effectiveAlpha(), 0.5f * 0.5f * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(leaf.drawingColor().r, 1);
    EXPECT_EQ(leaf.panel(), &inner);

    // Moved out of the inner panel, it leaves its alpha and its drawing behind.
    leaf.object().setParent(&outer.object());
    Frames(1);
    EXPECT_FLOAT_EQ(leaf.effectiveAlpha(), 0.5f * 0.5f);
    EXPECT_EQ(leaf.panel(), &outer);
    outer.setAlpha(0);
    EXPECT_FALSE(leaf.isVisible());
}

TEST_F(WidgetTest, APanelTellsHowFarContentMustMoveToStayInside) {
    Panel& list = MakePanel("list", 1);
    list.clipping = Clipping::Rect;
    list.clipRegion = {0, 0, 200, 100};  // x -100..100, y -50..50
    struct Case {
        glm::vec2 min, max, expected;
    };
    const Case cases[] = {
        {{-50, -20}, {50, 20}, {0, 0}},     // inside
        {{-150, -20}, {-50, 20}, {50, 0}},  // out on the left
        {{-100, 40}, {100, 90}, {0, -40}},  // out at the top
        {{-300, -20}, {100, 20}, {0, 0}},   // wider than the region and covering it
        {{-50, -20}, {350, 20}, {-50, 0}},  // wider, with a gap at the left
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.ConstrainOffset(c.min, c.max), c.expected) << c.min.x << "," << c.max.x;
}

TEST_F(WidgetTest, AGridPlacesItsChildrenInCells) {
    struct Case {
        Grid::Order order;
        int perLine;
        glm::vec2 pivot;
        std::vector<glm::vec2> expected;  // of the five children, in order
    };
    using O = Grid::Order;
    const Case cases[] = {
        {O::RowByRow, 0, {0, 1}, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}},
        {O::RowByRow, 2, {0, 1}, {{0, 0}, {10, 0}, {0, -20}, {10, -20}, {0, -40}}},
        {O::ColumnByColumn, 2, {0, 1}, {{0, 0}, {0, -20}, {10, 0}, {10, -20}, {20, 0}}},
        {O::RowByRow, 2, {0.5f, 0.5f}, {{-5, 20}, {5, 20}, {-5, 0}, {5, 0}, {-5, -20}}},
        {O::RowByRow, 3, {1, 0}, {{-20, 20}, {-10, 20}, {0, 20}, {-20, 0}, {-10, 0}}},
    };
    Object& holder = Child("grid");
    std::vector<Object*> kids;
    for (int i = 0; i < 6; ++i)
        kids.push_back(&Child(("cell" + std::to_string(i)).c_str(), &holder));
    kids[2]->setActive(false);  // takes no cell
    Grid& grid = holder.AddComponent<Grid>([](Grid& g) { g.cellSize = {10, 20}; });
    for (const Case& c : cases) {
        grid.order = c.order;
        grid.perLine = c.perLine;
        grid.pivot = c.pivot;
        grid.Reposition();
        std::vector<glm::vec2> got;
        for (Object* k : kids)
            if (k->activeSelf())
                got.push_back(glm::vec2(k->localPosition()));
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.order) << " " << c.perLine;
    }

    // Scheduled: nothing moves until the next late frame.
    Object& late = Child("cell6", &holder);
    late.setLocalPosition({99, 99, 3});
    grid.ScheduleReposition();
    EXPECT_EQ(late.localPosition(), glm::vec3(99, 99, 3));
    Frames(1);
    EXPECT_EQ(late.localPosition(), glm::vec3(0, 0, 3));  // the sixth cell, its z kept
}

}  // namespace
}  // namespace engine::widgets

namespace engine::widgets {
namespace {

TEST_F(WidgetTest, AChildMadeForAWidgetTakesItsLayer) {
    Object& card = Child("card");
    Object& prototype = scene().CreateObject("badge");
    Object& icon = scene().CreateObject("icon", &prototype);
    icon.AddComponent<Widget>([](Widget& w) { w.raycastTarget = true; });
    prototype.setActive(false);

    Object& copy = AddChild(card, prototype);
    copy.setActive(true);
    EXPECT_EQ(copy.parent(), &card);
    EXPECT_EQ(copy.Find("icon")->layer(), kLayer);
    EXPECT_EQ(WidgetEvents::Shared().HitTest(At({0, 0})), copy.Find("icon"));
    EXPECT_EQ(AddChild(card, "empty").layer(), kLayer);
}

}  // namespace
}  // namespace engine::widgets
