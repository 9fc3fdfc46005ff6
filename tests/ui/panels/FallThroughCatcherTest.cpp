/*
 * Feeds raw pointer events through the shared widget events and checks what the catcher makes of
 * those that hit no widget. One finger gives a click or a drag, two give a pinch reported as a
 * ratio of distances. The fixture's listeners collect every signal, so a test can also check which
 * ones stayed silent.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/widgets/WidgetEvents.h"
#include "ui/panels/FallThroughCatcher.h"

namespace {

using Phase = engine::PointerEvent::Phase;
using Tavik::FallThroughCatcher;

class FallThroughCatcherTest : public EngineTest {
protected:
    FallThroughCatcherTest() {
        // Only x is kept, as the pointer helper holds y at 100; finger distances are therefore
        // plain differences in x.
        catcher.onDrag.Add([this](glm::vec2 delta) { drags.push_back(delta.x); });
        catcher.onPinch.Add([this](float ratio) { pinches.push_back(ratio); });
        catcher.onPinchStart.Add([this] { ++pinchStarts; });
        catcher.onPinchEnd.Add([this] { ++pinchEnds; });
        catcher.onClick.Add([this] { ++clicks; });
    }
    void Pointer(Phase phase, int pointer, float x) {
        engine::widgets::WidgetEvents::Shared().HandlePointer({phase, pointer, {x, 100}});
    }

    FallThroughCatcher& catcher = FallThroughCatcher::instance();
    std::vector<float> drags;
    std::vector<float> pinches;
    int pinchStarts = 0, pinchEnds = 0, clicks = 0;
};

TEST_F(FallThroughCatcherTest, ItReceivesWhatHitNoWidget) {
    EXPECT_EQ(catcher.object().name(), "_FallThroughCatcher");
    EXPECT_EQ(engine::widgets::WidgetEvents::Shared().fallThrough(), &catcher.object());
    Pointer(Phase::Down, 0, 100);
    EXPECT_TRUE(catcher.isPressing());
    Pointer(Phase::Up, 0, 100);
    EXPECT_FALSE(catcher.isPressing());
    EXPECT_EQ(clicks, 1);
}

TEST_F(FallThroughCatcherTest, TheFirstMovementOfADragIsSwallowed) {
    Pointer(Phase::Down, 0, 100);
    for (float x : {150.0f, 160.0f, 175.0f})
        Pointer(Phase::Move, 0, x);
    // The step from 100 to 150 starts the drag and isn't reported. The next two give 160 - 150 =
    // 10 and 175 - 160 = 15.
    EXPECT_EQ(drags, (std::vector<float>{10, 15}));
    Pointer(Phase::Up, 0, 175);
    EXPECT_FALSE(catcher.isRunningDrag());
    // A press that turned into a drag doesn't count as a click on release.
    EXPECT_EQ(clicks, 0);
}

TEST_F(FallThroughCatcherTest, ATwoFingerDragIsAPinchThatEndsWhenOneFingerIsLeft) {
    Pointer(Phase::Down, 0, 100);
    Pointer(Phase::Down, 1, 240);
    Pointer(Phase::Move, 0, 80);  // starts the drag
    Pointer(Phase::Move, 0, 100);
    Pointer(Phase::Move, 0, 30);
    EXPECT_EQ(pinchStarts, 1);
    ASSERT_EQ(pinches.size(), 2u);
    EXPECT_FLOAT_EQ(pinches[0], 1);
    // The base is the distance at the first reported movement, 240 - 100 = 140, and not that of
    // the starting move. With the finger at 30 the distance is 210, so the ratio is 1.5.
    EXPECT_FLOAT_EQ(pinches[1], 210.0f / 140.0f);
    EXPECT_TRUE(drags.empty());
    Pointer(Phase::Up, 1, 240);
    EXPECT_EQ(pinchEnds, 1) << "one finger is left";
    Pointer(Phase::Up, 0, 30);
    // Lifting the last finger must not end the same pinch twice.
    EXPECT_EQ(pinchEnds, 1);
}

TEST_F(FallThroughCatcherTest, APinchFromOnePointReportsOneUntilTheFingersPart) {
    Pointer(Phase::Down, 0, 100);
    Pointer(Phase::Down, 1, 100);
    Pointer(Phase::Move, 0, 120);
    Pointer(Phase::Move, 0, 100);
    Pointer(Phase::Move, 0, 150);
    Pointer(Phase::Move, 0, 200);
    // After the starting move the fingers meet at distance 0, which can't serve as a divisor, so 1
    // is reported. The next distance, 50, becomes the base and also gives 1; then 100 / 50 = 2.
    EXPECT_EQ(pinches, (std::vector<float>{1, 1, 2}));
}

}  // namespace
