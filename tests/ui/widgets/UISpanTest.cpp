// Where the edge span puts its widget on different screens, with and without a banner.
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/graphics/Screen.h"
#include "ui/widgets/UISpan.h"

namespace Tavik {
namespace {

// Builds a span on a plain scene object; no widget toolkit is needed, because the span only moves
// the object it sits on.
class UISpanTest : public EngineTest {
protected:
    // The object is moved before the component is added, since the span takes its origin from the
    // position it finds then. The fields are set in the setup callback because the tests expect
    // the final position without running a frame.
    UISpan& Span(UISpan::SpanType type, bool bannerLocation, glm::vec3 at) {
        engine::Object& o = scene().CreateObject("edge");
        o.setLocalPosition(at);
        return o.AddComponent<UISpan>([&](UISpan& s) {
            s.type = type;
            s.isBannerLocation = bannerLocation;
            s.extraSpan = 10;
            s.aosWideExtraSpan = 5;
        });
    }
};

// Both edges move toward the middle: bottom adds the sum to the origin, top subtracts it. In the
// first case -600 + 229 gives -371, and in the fourth 400 - 159 gives 241.
TEST_F(UISpanTest, TheWidgetMovesInwardByItsSpansAndTheBanner) {
    using T = UISpan::SpanType;
    struct Case {
        int width, height;
        bool bannerShown;
        T type;
        bool bannerLocation;
        float origin, y;
    };
    // The second case marks the limit: a height of exactly twice the width does not yet count as
    // tall, so neither the 70 nor the 5 is added.
    const Case cases[] = {
        {1080, 2400, true, T::bottom, true, -600, -371},   // 10 + 70 + 5 + 144
        {1080, 2160, true, T::bottom, true, -600, -446},   // exactly twice as tall: 10 + 144
        {1080, 1920, false, T::bottom, true, -600, -590},  // no banner shown: 10
        {1080, 2400, true, T::top, true, 400, 241},        // 10 + 0 + 5 + 144, downward
        {1080, 2400, true, T::top, false, 400, 385},       // away from the banner: 10 + 0 + 5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " origin " << c.origin);
        // Screen size and banner must be set before the span is made, because it places itself
        // when it is added.
        engine::Screen::SetSize(c.width, c.height);
        UISpan::hasBanner = [&] { return c.bannerShown; };
        UISpan& span = Span(c.type, c.bannerLocation, {35, c.origin, 3});
        // Only the height is kept from the starting position; the 35 and the 3 given for x and z
        // are reset to 0.
        EXPECT_EQ(span.object().localPosition(), glm::vec3(0, c.y, 0));
        // If the span were added to the current position instead, the first case would drift from
        // -371 to -142.
        span.Apply();  // measured from the origin each time
        EXPECT_EQ(span.object().localPosition(), glm::vec3(0, c.y, 0));
        EXPECT_EQ(span.originY(), c.origin);
    }
}

// This screen is less than twice as tall as wide, leaving only the extra span of 10 and the
// banner's 144. The argument decides about the banner part, but a span away from the banner's edge
// ignores it.
TEST_F(UISpanTest, TheBannerPartFollowsTheArgumentOnlyOnTheBannersEdge) {
    engine::Screen::SetSize(1080, 1920);
    UISpan& onEdge = Span(UISpan::SpanType::bottom, true, {0, -600, 0});
    UISpan& away = Span(UISpan::SpanType::bottom, false, {0, -600, 0});
    onEdge.Apply(false);
    away.Apply(true);
    EXPECT_EQ(onEdge.object().localPosition().y, -590);
    EXPECT_EQ(away.object().localPosition().y, -590);
    EXPECT_FALSE(onEdge.enabledBanner());
    onEdge.Apply(true);
    // -600 + 10 + 144, again from the origin and not from the -590 of the call before.
    EXPECT_EQ(onEdge.object().localPosition().y, -446);
}

}  // namespace
}  // namespace Tavik
