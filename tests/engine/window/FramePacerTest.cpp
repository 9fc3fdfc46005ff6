#include <vector>

#include <gtest/gtest.h>

#include "engine/window/FramePacer.h"

namespace engine {
namespace {

using namespace std::chrono;
using Clock = FramePacer::Clock;

// A clock that moves only when the pacer sleeps or the test spends time "working".
struct FakeTime {
    Clock::time_point now{};
    std::vector<Clock::time_point> sleeps;

    FramePacer Pacer(double fps) {
        return FramePacer(
            fps, [this] { return now; },
            [this](Clock::time_point t) {
                sleeps.push_back(t);
                now = t;
            });
    }
};

TEST(FramePacer, SleepsToTheNextFrameAfterShortWork) {
    FakeTime time;
    FramePacer pacer = time.Pacer(60);
    pacer.Wait();  // starts the schedule
    Clock::time_point start = time.now;
    for (int i = 0; i < 60; ++i) {
        time.now += milliseconds(5);  // the frame's work
        pacer.Wait();
    }
    EXPECT_EQ(time.sleeps.size(), 60u);
    EXPECT_NEAR(duration<double>(time.now - start).count(), 1.0, 1e-6);
}

TEST(FramePacer, AFrameThatOverrunsRestartsTheScheduleInsteadOfRushing) {
    FakeTime time;
    FramePacer pacer = time.Pacer(60);
    pacer.Wait();
    time.now += milliseconds(100);  // six frames late
    pacer.Wait();
    EXPECT_TRUE(time.sleeps.empty());
    Clock::time_point late = time.now;
    time.now += milliseconds(1);
    pacer.Wait();  // the next frame is a whole period after the late one, not at once
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(duration<double>(time.sleeps[0] - late).count(), 1.0 / 60, 1e-6);
}

TEST(FramePacer, ARateOfZeroDoesNotPace) {
    FakeTime time;
    FramePacer pacer = time.Pacer(0);
    for (int i = 0; i < 3; ++i)
        pacer.Wait();
    EXPECT_TRUE(time.sleeps.empty());
}

}  // namespace
}  // namespace engine
