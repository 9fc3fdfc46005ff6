#pragma once

#include <cstdint>

namespace engine {

/// The frame's clocks, as the loop advanced them at the start of the current frame. Scaled time
/// slows, speeds up and stops with `timeScale`; real time does not.
namespace Time {

/// The physics step, fixed.
inline constexpr float fixedDeltaTime = 1.0f / 60.0f;
/// A frame longer than this counts as this long for scaled time and physics, so that a stall
/// does not make the field jump.
inline constexpr float maximumDeltaTime = 1.0f / 3.0f;

float deltaTime();
float unscaledDeltaTime();
/// Scaled seconds since the engine started.
double time();
/// Real seconds since the engine started.
double unscaledTime();
/// Real seconds since start-up; the same as `unscaledTime` between frames, but read fresh.
double realtimeSinceStartup();
std::int64_t frameCount();
float timeScale();
/// Negative values count as 0.
void setTimeScale(float scale);

/// Milliseconds since 1970-01-01 00:00 UTC, from the injected clock.
std::int64_t UtcNowMilliseconds();
/// The local zone's offset from UTC in seconds.
int LocalOffsetSeconds();

}  // namespace Time
}  // namespace engine
