#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/GestureRecognizer.h"

namespace engine {
namespace {

using K = GestureKind;
using Phase = PointerEvent::Phase;

// Feeds timed events to a recogniser and keeps what it reports.
class GestureTest : public ::testing::Test {
protected:
    void Send(Phase phase, int pointer, float x, float y, double time) {
        recognizer.Handle({phase, pointer, {x, y}, time}, reported);
    }
    void Down(int pointer, float x, float y, double time) { Send(Phase::Down, pointer, x, y, time); }
    void Move(int pointer, float x, float y, double time) { Send(Phase::Move, pointer, x, y, time); }
    void Up(int pointer, float x, float y, double time) { Send(Phase::Up, pointer, x, y, time); }
    void Tick(double time) { recognizer.Tick(time, reported); }

    // The kinds reported since the last call, leaving out the held reports unless asked.
    std::vector<K> Take(bool withHeld = false) {
        std::vector<K> kinds;
        for (const Gesture& gesture : reported) {
            if (withHeld || gesture.kind != K::TouchHeld)
                kinds.push_back(gesture.kind);
        }
        last = reported;
        reported.clear();
        return kinds;
    }
    const Gesture& Last(K kind) const {
        for (auto it = last.rbegin(); it != last.rend(); ++it) {
            if (it->kind == kind)
                return *it;
        }
        throw std::logic_error("not reported");
    }

    GestureRecognizer recognizer;
    std::vector<Gesture> reported, last;
};

TEST_F(GestureTest, TapOrDragByDistanceInPoints) {
    struct Case {
        float density;
        float distance;  // in pixels, from where the touch went down
        bool tap;
    };
    double t = 0;
    for (auto [density, distance, tap] : {Case{1, 0, true},
                                          {1, 9.9f, true},
                                          {1, 10.1f, false},
                                          {2, 19.9f, true},
                                          {2, 20.1f, false},
                                          {0.5f, 5.1f, false}}) {
        recognizer.settings.density = density;
        t += 10;  // far apart in time, so no double taps
        Down(0, 100, 100, t);
        Move(0, 100 + distance * 0.6f, 100 + distance * 0.8f, t + 0.05);
        Up(0, 100 + distance * 0.6f, 100 + distance * 0.8f, t + 0.1);
        const std::vector<K> kinds = Take();
        if (tap)
            EXPECT_EQ(kinds, (std::vector<K>{K::TouchStart, K::TouchUp, K::Tap})) << density << " " << distance;
        else
            EXPECT_EQ(kinds, (std::vector<K>{K::TouchStart, K::DragStart, K::DragEnd, K::TouchUp}))
                << density << " " << distance;
    }
}

TEST_F(GestureTest, DragReportsItsMovement) {
    Down(3, 0, 0, 0);
    Move(3, 4, 0, 0.01);  // within the tap distance: nothing yet
    Move(3, 12, 5, 0.02);
    Move(3, 15, 9, 0.03);
    Up(3, 20, 9, 0.04);  // lifting elsewhere is one more move
    EXPECT_EQ(Take(), (std::vector<K>{K::TouchStart, K::DragStart, K::Drag, K::Drag, K::DragEnd, K::TouchUp}));
    EXPECT_EQ(last[1].delta, glm::vec2(12, 5));  // the start covers the way from the press
    EXPECT_EQ(last[2].delta, glm::vec2(3, 4));
    EXPECT_EQ(last[3].delta, glm::vec2(5, 0));
    EXPECT_EQ(last[3].startPosition, glm::vec2(0, 0));
    EXPECT_EQ(last[3].pointer, 3);
    EXPECT_EQ(recognizer.touchCount(), 0);
}

TEST_F(GestureTest, DoubleTapByTimeAndPlace) {
    struct Case {
        double gap;   // from the first release to the second press
        float shift;  // how far apart they went down, in pixels
        bool twice;
    };
    double t = 0;
    for (auto [gap, shift, twice] : {Case{0.1, 0, true}, {0.29, 5, true}, {0.31, 0, false}, {0.1, 31, false}}) {
        t += 10;
        Down(0, 50, 50, t);
        Up(0, 50, 50, t + 0.05);
        Down(0, 50 + shift, 50, t + 0.05 + gap);
        Up(0, 50 + shift, 50, t + 0.1 + gap);
        std::vector<K> expected{K::TouchStart, K::TouchUp, K::Tap, K::TouchStart, K::TouchUp, K::Tap};
        if (twice)
            expected.push_back(K::DoubleTap);
        EXPECT_EQ(Take(), expected) << gap << " " << shift;
    }

    // A third quick tap starts a new pair, and anything but a tap breaks one.
    auto tap = [&](double t) {
        Down(0, 1, 1, t);
        Up(0, 1, 1, t + 0.05);
    };
    auto doubles = [&] {
        const std::vector<K> kinds = Take();
        return std::count(kinds.begin(), kinds.end(), K::DoubleTap);
    };
    for (double at : {100.0, 100.2, 100.4, 100.6})
        tap(at);
    EXPECT_EQ(doubles(), 2);
    tap(101.0);
    Down(0, 1, 1, 101.1);
    Move(0, 40, 1, 101.12);
    Up(0, 40, 1, 101.15);
    tap(101.2);
    EXPECT_EQ(doubles(), 0);
}

TEST_F(GestureTest, HeldEveryStepAndLongPressOnce) {
    Down(0, 10, 10, 0);
    Tick(0);
    EXPECT_EQ(Take(true), (std::vector<K>{K::TouchStart, K::TouchHeld}));
    Tick(0.49);
    EXPECT_EQ(Take(true), (std::vector<K>{K::TouchHeld}));
    Tick(0.5);
    EXPECT_EQ(Take(true), (std::vector<K>{K::LongPress, K::TouchHeld}));
    EXPECT_DOUBLE_EQ(Last(K::LongPress).duration(), 0.5);
    Move(0, 12, 10, 0.6);  // small moves keep it held
    Tick(0.9);
    EXPECT_EQ(Take(true), (std::vector<K>{K::TouchHeld}));
    EXPECT_EQ(Last(K::TouchHeld).position, glm::vec2(12, 10));
    Up(0, 12, 10, 1.0);
    Tick(1.0);
    EXPECT_EQ(Take(true), (std::vector<K>{K::TouchUp}));  // no tap after a long press, and no more held

    // A touch that starts to drag before the hold time never becomes a long press.
    Down(0, 10, 10, 2);
    Move(0, 40, 10, 2.1);
    Tick(3);
    EXPECT_EQ(Take(), (std::vector<K>{K::TouchStart, K::DragStart}));
}

TEST_F(GestureTest, PinchScalesFromTheStartDistance) {
    Down(0, 100, 100, 0);
    Move(0, 130, 100, 0.1);  // a drag first
    Down(1, 230, 100, 0.2);  // the second finger ends it
    EXPECT_EQ(Take(), (std::vector<K>{K::TouchStart, K::DragStart, K::TouchStart, K::DragEnd}));
    EXPECT_EQ(recognizer.touchCount(), 2);

    Move(1, 280, 100, 0.3);  // 100 apart when the second went down, now 150
    Move(0, 80, 100, 0.4);   // 200
    EXPECT_EQ(Take(), (std::vector<K>{K::PinchStart, K::Pinch, K::Pinch}));
    EXPECT_FLOAT_EQ(last[0].pinchScale, 1.5f);
    EXPECT_FLOAT_EQ(last[1].pinchScale, 1.5f);
    EXPECT_FLOAT_EQ(last[2].pinchScale, 2);
    EXPECT_EQ(last[1].delta, glm::vec2(25, 0));  // the middle moves from 180 to 205, then back
    EXPECT_EQ(last[2].delta, glm::vec2(-25, 0));
    EXPECT_EQ(last[2].position, glm::vec2(180, 100));

    Down(2, 0, 0, 0.5);  // a third finger changes nothing
    Move(2, 50, 50, 0.6);
    Up(2, 50, 50, 0.7);
    EXPECT_EQ(Take(), (std::vector<K>{K::TouchStart, K::TouchUp}));

    Up(1, 280, 100, 0.8);
    Up(0, 80, 100, 0.9);  // no taps from a pinch's fingers
    EXPECT_EQ(Take(), (std::vector<K>{K::PinchEnd, K::TouchUp, K::TouchUp}));
    EXPECT_EQ(last[1].touchCount, 2);
    EXPECT_EQ(last[2].touchCount, 1);
}

TEST_F(GestureTest, PinchFromOneSpotReportsOneUntilTheTouchesPart) {
    Down(0, 50, 50, 0);
    Down(1, 50, 50, 0);
    Move(1, 50, 50.0001f, 0.01);
    Move(1, 50, 50, 0.02);  // back onto the same spot
    Move(1, 50, 70, 0.03);  // 20 apart, beyond the tap distance: the start distance from now on
    Move(1, 50, 90, 0.04);  // 40
    EXPECT_EQ(Take(),
              (std::vector<K>{K::TouchStart, K::TouchStart, K::PinchStart, K::Pinch, K::Pinch, K::Pinch, K::Pinch}));
    const std::vector<float> scales{last[2].pinchScale, last[3].pinchScale, last[4].pinchScale, last[5].pinchScale,
                                    last[6].pinchScale};
    for (float scale : scales)
        EXPECT_TRUE(std::isfinite(scale));
    EXPECT_FLOAT_EQ(last[2].pinchScale, 1);
    EXPECT_FLOAT_EQ(last[6].pinchScale, 2);
}

TEST_F(GestureTest, CancelEndsATouchWithoutATap) {
    Down(0, 10, 10, 0);
    Send(Phase::Cancel, 0, 500, 500, 0.1);  // a cancel's position is not a move
    EXPECT_EQ(Take(), (std::vector<K>{K::TouchStart, K::TouchUp}));
    EXPECT_TRUE(last[1].cancelled);

    Down(0, 10, 10, 1);
    Move(0, 60, 10, 1.1);
    Send(Phase::Cancel, 0, 0, 0, 1.2);
    EXPECT_EQ(Take(), (std::vector<K>{K::TouchStart, K::DragStart, K::DragEnd, K::TouchUp}));

    // Moves and lifts of pointers that are not down (a hovering mouse) are no gestures.
    Move(5, 1, 1, 2);
    Up(5, 1, 1, 2.1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(recognizer.touchCount(), 0);
}

}  // namespace
}  // namespace engine
