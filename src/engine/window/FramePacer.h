#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Holds the frame loop to a steady rate by sleeping, since vertical sync is off. The loop calls
/// `Wait` once a frame, after presenting. A frame that overruns is not made up for by rushing the
/// next ones: when the loop falls more than a frame behind, the schedule starts again from now.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    /// Reads the time; injected so that tests can drive the pacer without sleeping.
    using Now = std::function<Clock::time_point()>;
    /// Sleeps until the given time.
    using SleepUntil = std::function<void(Clock::time_point)>;

    explicit FramePacer(double framesPerSecond = 60);
    FramePacer(double framesPerSecond, Now now, SleepUntil sleepUntil);

    /// Sleeps until the next frame is due. The first call only starts the schedule.
    void Wait();

    double framesPerSecond() const { return rate; }
    /// A rate of 0 or less turns pacing off: `Wait` returns at once.
    void setFramesPerSecond(double framesPerSecond);

private:
    double rate = 60;
    Clock::duration period{};
    Clock::time_point due{};
    bool started = false;
    Now now;
    SleepUntil sleepUntil;
};

}  // namespace engine
