/*
 * Keeps one process-wide set of frame clocks: ResetTime sets the start, AdvanceTime moves them on,
 * and most getters return what it stored. Real time since start-up and the calendar functions ask
 * the engine's clock on the spot.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TimeState.h"

namespace engine {
namespace {
struct State {
    float delta = 0;
    float unscaledDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    double startClock = 0;
    std::int64_t frames = 0;
    float scale = 1;
} state;
}  // namespace

namespace detail {
// The value has to come from the same clock as Monotonic(), since realtimeSinceStartup subtracts
// it from that.
void ResetTime(double clockNow) {
    state = State{.startClock = clockNow};
}

void AdvanceTime(double clockNow) {
    const double unscaledNow = clockNow - state.startClock;
    // Taken before unscaledTime is overwritten; a clock that steps back gives 0.
    const float raw = static_cast<float>(std::max(0.0, unscaledNow - state.unscaledTime));
    state.unscaledDelta = raw;
    state.unscaledTime = unscaledNow;
    // A 2 s stall at scale 0.5 gives 1/3 * 0.5, about 0.17 s, while unscaledTime moves by the full
    // 2 s.
    state.delta = std::min(raw, Time::maximumDeltaTime) * state.scale;
    state.time += state.delta;
    ++state.frames;
}
}  // namespace detail

namespace Time {
float deltaTime() {
    return state.delta;
}
float unscaledDeltaTime() {
    return state.unscaledDelta;
}
double time() {
    return state.time;
}
double unscaledTime() {
    return state.unscaledTime;
}
double realtimeSinceStartup() {
    if (!Engine::Exists())
        return state.unscaledTime;
    return Engine::Get().clock().Monotonic() - state.startClock;
}
std::int64_t frameCount() {
    return state.frames;
}
float timeScale() {
    return state.scale;
}
void setTimeScale(float scale) {
    state.scale = std::max(0.0f, scale);
}
std::int64_t UtcNowMilliseconds() {
    return Engine::Get().clock().UtcMilliseconds();
}
int LocalOffsetSeconds() {
    return Engine::Get().clock().LocalOffsetSeconds();
}
}  // namespace Time

}  // namespace engine
