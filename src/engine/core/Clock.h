#pragma once

#include <cstdint>

namespace engine {

/// Where the engine reads time. The real program uses `SystemClock`; tests and the automatic player
/// inject a `ManualClock`, so that a whole game runs as fast as the processor allows.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds on a monotonic clock; only differences matter.
    virtual double Monotonic() const = 0;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// The local time zone's offset from UTC, in seconds, at the current moment.
    virtual int LocalOffsetSeconds() const = 0;
    /// Whether the loop should sleep to keep its frame rate. A manual clock never sleeps.
    virtual bool IsReal() const { return true; }
};

class SystemClock final : public Clock {
public:
    double Monotonic() const override;
    std::int64_t UtcMilliseconds() const override;
    int LocalOffsetSeconds() const override;
};

/// A clock that moves only when told.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t utcMilliseconds = 1767225600000 /* 2026-01-01 */, int localOffset = 0)
        : utcStart(utcMilliseconds), offset(localOffset) {}
    double Monotonic() const override { return now; }
    std::int64_t UtcMilliseconds() const override { return utcStart + static_cast<std::int64_t>(now * 1000.0); }
    int LocalOffsetSeconds() const override { return offset; }
    bool IsReal() const override { return false; }

    void Advance(double seconds) { now += seconds; }
    /// Moves the wall clock without moving the monotonic one, as a user changing the date does.
    void ShiftUtc(std::int64_t milliseconds) { utcStart += milliseconds; }
    void SetLocalOffset(int seconds) { offset = seconds; }

private:
    double now = 0;
    std::int64_t utcStart;
    int offset;
};

}  // namespace engine
