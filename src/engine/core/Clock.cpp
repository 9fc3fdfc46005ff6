/*
 * Reads time from the operating system: the steady clock for intervals, the system clock for wall
 * time and the C library for the zone offset.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::Monotonic() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: UTC+1 gives 3600.
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
