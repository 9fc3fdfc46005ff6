/*
 * Keeps a schedule of due times one period apart and sleeps until the next one, with the clock and
 * the sleep supplied as functions.
 */
#include "engine/window/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double framesPerSecond)
    : FramePacer(
          framesPerSecond, [] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }) {
}

FramePacer::FramePacer(double framesPerSecond, Now now, SleepUntil sleepUntil)
    : now(std::move(now)), sleepUntil(std::move(sleepUntil)) {
    setFramesPerSecond(framesPerSecond);
}

void FramePacer::setFramesPerSecond(double framesPerSecond) {
    rate = framesPerSecond;
    period = rate > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate))
                      : Clock::duration::zero();
    // Drops the due time worked out with the old period.
    started = false;
}

void FramePacer::Wait() {
    if (period == Clock::duration::zero())
        return;
    Clock::time_point t = now();
    if (!started) {
        started = true;
        due = t + period;
        return;
    }
    if (t < due) {
        sleepUntil(due);
        // Counted from the due time, not the wake-up, so late wake-ups do not add up.
        due += period;
    } else if (t - due > period) {
        due = t + period;  // far behind: start the schedule again rather than rushing
    } else {
        // With a 10 ms period, due at 100 and now 104 gives 110, leaving 6 ms.
        due += period;
    }
}

}  // namespace engine
