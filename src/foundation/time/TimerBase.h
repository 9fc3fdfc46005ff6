#pragma once

/// Timers that their owner advances by hand: each frame the owner passes the time elapsed to
/// `Update`, which answers whether the timer fires on that update. They need no routine runner and
/// no scene object.
///
/// Every kind waits first for its start delay; the delay has passed once the summed time is
/// strictly greater than it (a sum of exactly the delay is not enough). While paused or over,
/// `Update` answers false and counts nothing, so time passed meanwhile is lost, not owed.
namespace Tavik {

class TimerBase {
public:
    explicit TimerBase(float delay) : delay(delay) {}
    virtual ~TimerBase() = default;

    bool isOver() const { return over; }
    bool isPause() const { return paused; }
    /// Seconds of delay still to pass; 0 once over.
    float remain() const;

    void Pause() { paused = true; }
    void Resume() { paused = false; }
    /// Ends the timer: it never fires again until `Reset`.
    void Kill() { over = true; }

    /// Back to the start: every sum at 0, running and not paused. The delay and the kind's own
    /// length stay.
    virtual void Reset() = 0;
    virtual bool Update(float deltaTime) = 0;

protected:
    /// The common start of `Update`: false when paused or over; otherwise adds the time and
    /// answers whether the delay has now passed.
    bool Advance(float deltaTime);
    void ResetBase();

    float delay;
    float delayTimer = 0;
    bool over = false;
    bool paused = false;
};

/// Fires on exactly one update: the first that passes the delay.
class OnceTimer : public TimerBase {
public:
    explicit OnceTimer(float delay) : TimerBase(delay) {}
    void Reset() override { ResetBase(); }
    bool Update(float deltaTime) override;
};

/// After the delay, fires each time the time summed since the last firing exceeds `repeat`. The
/// excess over `repeat` is dropped at each firing, so a timer updated in coarse steps drifts late.
class RepeatTimer : public TimerBase {
public:
    RepeatTimer(float delay, float repeat) : TimerBase(delay), repeat(repeat) {}
    void Reset() override;
    bool Update(float deltaTime) override;

protected:
    float repeat;
    float repeatTimer = 0;
};

/// Fires on every update from the one that passes the delay until the time summed from then on
/// exceeds `duration`; that update answers false and ends the timer.
class DurationTimer : public TimerBase {
public:
    DurationTimer(float delay, float duration) : TimerBase(delay), duration(duration) {}
    void Reset() override;
    bool Update(float deltaTime) override;

protected:
    float duration;
    float durationTimer = 0;
};

/// Fires on every update once the delay has passed, and never ends by itself.
class ForeverTimer : public TimerBase {
public:
    explicit ForeverTimer(float delay) : TimerBase(delay) {}
    void Reset() override { ResetBase(); }
    bool Update(float deltaTime) override;
};

}  // namespace Tavik
