// Placement between the cameras, lookups over a panel, and the one-line widget operations.
#include <cmath>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/widgets/UIFollowPosition.h"
#include "ui/widgets/WTKExtension.h"
#include "ui/widgets/WtkUtil.h"

namespace Tavik {
namespace {

using engine::Object;
using engine::widgets::WidgetTween;

// Helpers for lists of objects and for the second camera. The fixture supplies only the camera of
// the interface, so tests that convert between the two views add a world camera themselves.
class WtkUtilTest : public engine::widgets::WidgetTest {
protected:
    // The items share one name because the code under test goes by their position in the list.
    // They start active, so the cases that hide some of them have something to do.
    std::vector<Object*> Row(int n) {
        std::vector<Object*> items;
        for (int i = 0; i < n; ++i)
            items.push_back(&Child("item"));
        return items;
    }
    // Reads each object's own flag, not whether its parents are active too.
    static std::vector<bool> Shown(const std::vector<Object*>& items) {
        std::vector<bool> out;
        for (const Object* o : items)
            out.push_back(o->activeSelf());
        return out;
    }
    // The tag is how the code under test finds this camera. It stands 10 units back on z, looking
    // at the pieces placed near z 0, and draws only layer 0.
    engine::Camera& MainCamera() {
        Object& o = scene().CreateObject("Main Camera");
        o.setTag("MainCamera");
        o.setPosition({0, 0, -10});
        return o.AddComponent<engine::Camera>([](engine::Camera& c) { c.cullingMask = 1; });
    }
};

// For position 2 of 5 the plain call shows items 0 to 2 and onlyOne shows item 2 alone; reversed
// turns either answer around. A toggle button is the case of two objects, where true shows the
// second and false the first.
TEST_F(WtkUtilTest, ItemsAreSwitchedByPosition) {
    struct Case {
        bool onlyOne, reversed;
        std::vector<bool> shown;
    };
    const Case cases[] = {{false, false, {true, true, true, false, false}},
                          {true, false, {false, false, true, false, false}},
                          {true, true, {true, true, false, true, true}},
                          {false, true, {false, false, false, true, true}}};
    for (const Case& c : cases) {
        std::vector<Object*> items = Row(5);
        WTKExtension::ToggleItems(items, 2, c.onlyOne, c.reversed);
        EXPECT_EQ(Shown(items), c.shown) << c.onlyOne << c.reversed;
    }
    std::vector<Object*> pair = Row(2);
    WtkUtil::ToggleButton(pair, true);
    EXPECT_EQ(Shown(pair), (std::vector<bool>{false, true}));
    WtkUtil::ToggleButton(pair, false);
    EXPECT_EQ(Shown(pair), (std::vector<bool>{true, false}));

    engine::widgets::Label& label = Make<engine::widgets::Label>("label", nullptr, {0, 0}, {10, 10});
    WTKExtension::ToggleActive(label);
    EXPECT_FALSE(label.object().activeSelf());
    WTKExtension::ToggleActive(label, true);
    EXPECT_TRUE(label.object().activeSelf());
    // The null entry must be skipped without keeping the other labels from getting their text.
    std::vector<engine::widgets::Label*> labels{&label, nullptr};
    WTKExtension::SetText(labels, "same");
    EXPECT_EQ(label.text, "same");
}

// A tween ends at its delay plus its duration, and the list runs from the latest end to the
// earliest. b and c both end at 1.2 and stay in the order in which they were found, so the sort
// has to be stable.
TEST_F(WtkUtilTest, TweenersRunFromTheLatestEndAndEqualEndsKeepTheirOrder) {
    Object& root = Child("panel");
    // A panel without tweens gives no value at all, not an empty list.
    EXPECT_FALSE(WtkUtil::GetTweeners(root).has_value());

    auto tween = [&](const char* name, float delay, float duration) -> WidgetTween& {
        return Child(name, &root).AddComponent<engine::widgets::AlphaTween>([&](WidgetTween& t) {
            t.delay = delay;
            t.duration = duration;
        });
    };
    WidgetTween& a = tween("a", 0, 1.0f);     // ends at 1
    WidgetTween& b = tween("b", 0.2f, 1.0f);  // 1.2
    WidgetTween& c = tween("c", 0, 1.2f);     // 1.2, found after b
    WidgetTween& d = tween("d", 0.4f, 0.5f);  // 0.9
    WidgetTween& e = tween("e", 0, 1.3f);     // 1.3
    // Its end at 9 would put it first, so the expected list also proves that tweens on inactive
    // children are left out.
    tween("hidden", 0, 9).object().setActive(false);
    EXPECT_EQ(WtkUtil::GetTweeners(root).value(), (std::vector<WidgetTween*>{&e, &b, &c, &a, &d}));

    // The root's own tween counts even while the root is off.
    WidgetTween& own = root.AddComponent<engine::widgets::AlphaTween>();
    // Switching the root off makes its children inactive in the hierarchy as well, so a to e drop
    // out and only the root's own tween is left.
    root.setActive(false);
    EXPECT_EQ(WtkUtil::GetTweeners(root).value(), std::vector<WidgetTween*>{&own});
}

// The search includes the object it starts from and lists a parent before its children. Inactive
// objects are left out, and an object with no element gives no value.
TEST_F(WtkUtilTest, UIRectsAreTheWidgetsAndPanelsOfActiveObjects) {
    Object& bare = Child("bare");
    EXPECT_FALSE(WtkUtil::GetUIRects(bare).has_value());

    engine::widgets::Panel& panel = MakePanel("panel", 1);
    engine::widgets::Widget& first = Make("first", &panel.object(), {0, 0}, {10, 10});
    Make("off", &panel.object(), {0, 0}, {10, 10}).object().setActive(false);
    engine::widgets::Widget& deep = Make("deep", &first.object(), {0, 0}, {10, 10});
    const std::vector<engine::widgets::Element*> expected{&panel, &first, &deep};
    EXPECT_EQ(WtkUtil::GetUIRects(panel.object()).value(), expected);
}

// A world object is placed by way of the screen: the world camera turns its position into a screen
// point, and the interface camera turns that back into a position for the badge. The comparisons
// are made in screen points because that is where the two views meet.
TEST_F(WtkUtilTest, AWidgetPlacedOverATargetSitsOverItInWholeUnits) {
    engine::Camera& main = MainCamera();
    engine::Camera& ui = root->camera();
    Object& badge = Child("badge");

    // By a viewport point: local (10.7, -3.2, 5) snaps to (10, -4, 0).
    WtkUtil::SetPosition(badge, ui.WorldToViewportPoint(uiObject->TransformPoint({10.7f, -3.2f, 5})));
    // The coordinates are rounded down and not toward zero, so -3.2 becomes -4. The depth of 5 is
    // dropped.
    EXPECT_EQ(badge.localPosition(), glm::vec3(10, -4, 0));

    Object& target = scene().CreateObject("piece");
    target.setPosition({1.3f, -2.1f, 0});
    WtkUtil::SetPosition(badge, target);
    const glm::vec3 want = main.WorldToScreenPoint(target.position());
    const glm::vec3 got = ui.WorldToScreenPoint(badge.position());
    // Rounding down may shift the badge by almost one unit, which is why this tolerance is so much
    // wider than the ones below.
    EXPECT_NEAR(got.x, want.x, 1.01f);
    EXPECT_NEAR(got.y, want.y, 1.01f);
    EXPECT_EQ(badge.localPosition().x, std::floor(badge.localPosition().x));
    EXPECT_EQ(badge.localPosition().z, 0);

    // The bare conversion does not snap to whole units, so it has to match the target almost
    // exactly.
    const glm::vec3 over = WtkUtil::Convert3DTo2D(target, badge);
    EXPECT_EQ(over.z, 0);
    EXPECT_NEAR(ui.WorldToScreenPoint(over).x, want.x, 0.01f);
    EXPECT_NEAR(ui.WorldToScreenPoint(over).y, want.y, 0.01f);
    const glm::vec3 under = WtkUtil::Convert2DTo3D(badge, target);
    // Compared with the badge's own screen point, not the target's, because the snapped badge is
    // what was converted back.
    EXPECT_NEAR(main.WorldToScreenPoint(under).x, got.x, 0.01f);
    EXPECT_NEAR(main.WorldToScreenPoint(under).y, got.y, 0.01f);
}

// The point is fixed in the world, so the follower has to place the badge again as the camera
// moves and not just once in Init.
TEST_F(WtkUtilTest, AFollowerStaysOverItsPointInWholeUnits) {
    engine::Camera& main = MainCamera();
    Object& badge = Child("badge");
    auto& follower = badge.AddComponent<UIFollowPosition>();
    follower.Init(glm::vec3(-1.7f, 0.4f, 0));
    // Init was given no cameras; the follower looked up both itself.
    EXPECT_EQ(follower.cam3D.TryGet(), &main);
    EXPECT_EQ(follower.cam2D.TryGet(), &root->camera());
    Frames(1);
    main.object().setPosition({1, 1, -10});  // the world moves under the widget
    Frames(1);
    // Worked out after the camera has moved, so a badge left at its first place would miss it.
    const glm::vec3 want = main.WorldToScreenPoint(follower.target);
    const glm::vec3 got = root->camera().WorldToScreenPoint(badge.position());
    EXPECT_NEAR(got.x, want.x, 1.01f);
    EXPECT_NEAR(got.y, want.y, 1.01f);
    EXPECT_EQ(badge.localPosition().y, std::floor(badge.localPosition().y));
    EXPECT_EQ(badge.localPosition().z, 0);
}

// The camera found first is kept and handed out again even when a better match appears later.
// Passing false searches afresh, and a cached camera that has been destroyed must not be returned.
TEST_F(WtkUtilTest, TheCachedUICameraIsFoundAgainOnceDestroyed) {
    engine::Camera& first = root->camera();
    Object& badge = Child("badge");
    EXPECT_EQ(WtkUtil::GetCamera2D(badge), &first);
    Object& other = scene().CreateObject("Other Camera");
    // It draws the badge's layer too, and its greater depth makes a fresh search prefer it while
    // the first camera still exists.
    engine::Camera& second = other.AddComponent<engine::Camera>([](engine::Camera& c) {
        c.cullingMask = 1 << kLayer;
        c.depth = 20;
    });
    EXPECT_EQ(WtkUtil::GetCamera2D(badge), &first);
    EXPECT_EQ(WtkUtil::GetCamera2D(badge, false), &second);
    // Destroyed at once, so the next lookup already finds the cached camera gone.
    engine::DestroyImmediate(first.object());
    EXPECT_EQ(WtkUtil::GetCamera2D(badge), &second);
}

/// A scroll view that moves only up and down over content 300 wide and 600 tall.
class FakeScrollView : public engine::Component {
public:
    bool canMoveHorizontally() const { return false; }
    bool canMoveVertically() const { return true; }
    // Left, bottom, right and top in the view's own space, the order in which the clip rect is
    // compared below.
    glm::vec4 contentRect() const { return {-150, -500, 150, 100}; }
};

// Centring moves the view and shifts its clip offset the opposite way, so the visible window stays
// in place while the content slides beneath it. The horizontal part is ignored because the view
// cannot move that way.
TEST_F(WtkUtilTest, CentringMovesAlongTheScrollAxesOnlyAndKeepsTheContentCovering) {
    engine::widgets::Panel& panel = MakePanel("scroll", 1);
    panel.clipping = engine::widgets::Clipping::Rect;
    // A window 300 wide and 200 tall around the centre: as wide as the content, but only a third
    // of its height.
    panel.clipRegion = {0, 0, 300, 200};
    Object& view = panel.object();
    view.setLocalPosition({12, 0, 0});
    auto& scroll = view.AddComponent<FakeScrollView>();

    Object& row = Child("row", &view, {40, -200});
    WtkUtil::CenterOn(scroll, row);
    // The row sits 200 below the middle, so the view rises by 200. Its sideways offset of 40
    // changes nothing and x keeps its 12.
    EXPECT_EQ(view.localPosition(), glm::vec3(12, 200, 0));
    EXPECT_EQ(panel.clipOffset, glm::vec2(0, -200));

    // Near the bottom the content would not cover the area: it is pulled back to its edge.
    WtkUtil::CenterOn(scroll, view.TransformPoint({0, -480, 0}));
    // Centring on -480 would show -580 to -380, which reaches below the content's bottom at -500.
    // The view is held so that the window covers -500 to -300 instead.
    const glm::vec4 area = panel.finalClipRect();
    EXPECT_EQ(view.localPosition().x, 12);
    EXPECT_FLOAT_EQ(area.y, -500);
    EXPECT_FLOAT_EQ(area.w, -300);
    // The correction at the edge also has to end on a whole unit.
    EXPECT_EQ(view.localPosition().y, std::nearbyint(view.localPosition().y));
}

// An unknown name leaves both image and size alone. A known one also resizes the widget to the
// image, unless the last argument is false.
TEST_F(WtkUtilTest, ChangeSpriteTakesOnlyANameTheAtlasHolds) {
    auto& sprite = Make<engine::widgets::SpriteWidget>("icon", nullptr, {0, 0}, {10, 10},
                                                       [](auto& s) { s.setSprite("ui/white"); });
    WTKExtension::ChangeSprite(sprite, "no such sprite");
    EXPECT_EQ(sprite.spriteName(), "white");
    EXPECT_EQ(sprite.size, glm::vec2(10, 10));
    WTKExtension::ChangeSprite(sprite, "check", false);
    EXPECT_EQ(sprite.size, glm::vec2(10, 10));
    WTKExtension::ChangeSprite(sprite, "knob");
    EXPECT_EQ(sprite.spriteName(), "knob");
    EXPECT_EQ(sprite.size, glm::vec2(56, 56));
    // The first call adds the tween and the second finds it, so both give the same address and no
    // duplicate appears.
    EXPECT_EQ(&WTKExtension::GetOrAddComponent<engine::widgets::AlphaTween>(sprite),
              &WTKExtension::GetOrAddComponent<engine::widgets::AlphaTween>(sprite));
}

}  // namespace
}  // namespace Tavik
