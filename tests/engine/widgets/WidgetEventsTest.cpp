// Which widget a touch lands on, and where the events of a touch go: the widget it went down
// on, or the fall-through receiver when it hit none.
#include "WidgetFixture.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/WidgetEvents.h"

namespace engine::widgets {
namespace {

using Phase = PointerEvent::Phase;

class WidgetEventsTest : public WidgetTest {
protected:
    WidgetEvents& events = WidgetEvents::Shared();

    // Notes every event an object's listener hears, as "name:event".
    void Listen(Object& o, std::vector<std::string>& out) {
        EventListener& l = EventListener::For(o);
        std::string name = o.name();
        auto note = [&out, name](const char* what) { return [&out, name, what] { out.push_back(name + ":" + what); }; };
        l.onClick.Add(note("click"));
        l.onDoubleClick.Add(note("double"));
        l.onDragStart.Add(note("dragStart"));
        l.onDragEnd.Add(note("dragEnd"));
        l.onPress.Add([&out, name](bool down) { out.push_back(name + (down ? ":down" : ":up")); });
        l.onDrag.Add([&out, name](glm::vec2) { out.push_back(name + ":drag"); });
        l.onDrop.Add([&out, name](Object& dropped) { out.push_back(name + ":drop " + dropped.name()); });
    }
};

TEST_F(WidgetEventsTest, TheTopmostWidgetByPanelThenWidgetDepthWins) {
    Panel& low = MakePanel("low", 1);
    Panel& high = MakePanel("high", 2);
    // Overlapping at the origin: a deep widget in the low panel, a shallow one in the high panel.
    Make("deep", &low.object(), {0, 0}, {100, 100}, [](Widget& w) { w.setDepth(50); });
    Make("shallow", &high.object(), {40, 0}, {100, 100}, [](Widget& w) { w.setDepth(0); });
    Make("over", &high.object(), {-40, 0}, {100, 100}, [](Widget& w) { w.setDepth(3); });
    Make("silent", &high.object(), {0, 0}, {100, 100}, [](Widget& w) {
        w.setDepth(9);
        w.raycastTarget = false;
    });

    struct Case {
        glm::vec2 at;
        const char* expected;  // nullptr: nothing
    };
    const Case cases[] = {
        {{-80, 0}, "over"},    // only the high panel's left widget
        {{80, 0}, "shallow"},  // only its right one
        {{0, 0}, "over"},      // both of the high panel: the higher widget depth
        {{0, 45}, "over"},     // the low panel's widget is under them all the same
        {{0, 200}, nullptr},
    };
    for (const Case& c : cases) {
        Object* hit = events.HitTest(At(c.at));
        if (c.expected == nullptr)
            EXPECT_EQ(hit, nullptr) << c.at.x << "," << c.at.y;
        else
            EXPECT_EQ(hit ? hit->name() : "none", c.expected) << c.at.x << "," << c.at.y;
    }

    high.setDepth(0);  // now below the low panel
    EXPECT_EQ(events.HitTest(At({0, 0}))->name(), "deep");
    low.object().setActive(false);
    EXPECT_EQ(events.HitTest(At({0, 0}))->name(), "over");
}

TEST_F(WidgetEventsTest, ClippingPanelsHideWhatLiesOutsideThemFromTouches) {
    Panel& list = MakePanel("list", 1);
    list.clipping = Clipping::Rect;
    list.clipRegion = {0, 0, 100, 100};
    Make("row", &list.object(), {0, 60}, {100, 60});  // its top half sticks out of the region
    EXPECT_EQ(events.HitTest(At({0, 40}))->name(), "row");
    EXPECT_EQ(events.HitTest(At({0, 70})), nullptr);
    list.clipOffset = {0, 40};  // the region moves up with the content
    EXPECT_EQ(events.HitTest(At({0, 70}))->name(), "row");
}

TEST_F(WidgetEventsTest, AnEventFollowsTheWidgetItWentDownOn) {
    std::vector<std::string> heard;
    Widget& a = Make("a", nullptr, {-100, 0}, {100, 100});
    Widget& b = Make("b", nullptr, {100, 0}, {100, 100});
    Listen(a.object(), heard);
    Listen(b.object(), heard);

    Tap({-100, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"a:down", "a:up", "a:click"}));

    // Pressed on a, dragged to b and released there: no click, a drop on b.
    heard.clear();
    Pointer(Phase::Down, {-100, 0});
    Frames(1);
    Pointer(Phase::Move, {0, 0});
    Pointer(Phase::Move, {100, 0});
    Frames(1);
    Pointer(Phase::Up, {100, 0});
    Frames(1);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"a:down", "a:dragStart", "a:drag", "a:drag", "b:drop a", "a:dragEnd", "a:up"}));

    // A quick second tap is a double click.
    heard.clear();
    Tap({100, 0});
    Tap({100, 0});
    EXPECT_EQ(heard.back(), "b:double");
}

TEST_F(WidgetEventsTest, WhatHitsNoWidgetGoesToTheFallThroughReceiver) {
    std::vector<std::string> heard;
    Widget& button = Make("button", nullptr, {0, 0}, {100, 100});
    Object& catcher = scene().CreateObject("catcher");
    Listen(button.object(), heard);
    Listen(catcher, heard);
    events.setFallThrough(&catcher);

    Tap({0, 0});
    Tap({0, 300});
    EXPECT_EQ(heard, (std::vector<std::string>{"button:down", "button:up", "button:click", "catcher:down", "catcher:up",
                                               "catcher:click"}));

    // Two fingers down on nothing: both count, and their moves reach the receiver.
    heard.clear();
    Pointer(Phase::Down, {0, 300}, 1);
    Pointer(Phase::Down, {100, 300}, 2);
    Frames(1);
    EXPECT_EQ(events.touchCount(), 2);
    Pointer(Phase::Move, {-50, 300}, 1);
    Pointer(Phase::Move, {150, 300}, 2);
    Frames(1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "catcher:drag"), 2);
    EXPECT_EQ(events.FindTouch(2)->position, At({150, 300}));
    Pointer(Phase::Up, {-50, 300}, 1);
    Frames(1);
    EXPECT_EQ(events.touchCount(), 1);
}

TEST_F(WidgetEventsTest, GesturesReportTheWidgetATouchWentDownOn) {
    Widget& w = Make("w", nullptr, {0, 0}, {100, 100});
    std::vector<std::string> picked;
    input.tap.Add([&](const Gesture& g) { picked.push_back(g.picked ? g.picked->name() : "none"); });
    Tap({0, 0});
    Tap({0, 300});
    EXPECT_EQ(picked, (std::vector<std::string>{"w", "none"}));
    (void)w;
}

}  // namespace
}  // namespace engine::widgets
