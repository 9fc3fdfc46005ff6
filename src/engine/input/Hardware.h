#pragma once

#include <optional>

#include <glm/vec3.hpp>

/// The few hardware features beyond the window that a desktop may have: a force-feedback device
/// and an accelerometer. Each is opened on first use; without the hardware the calls answer that
/// nothing was done, and the caller decides what to do instead.
namespace engine::Hardware {

/// Plays a rumble of `strength` (0 to 1) for `milliseconds` on the first force-feedback device.
/// False when there is none or it refused.
bool Rumble(float strength, int milliseconds);
/// Stops a running rumble; false when there is no device.
bool StopRumble();

/// The first accelerometer's reading in units of standard gravity (a device lying flat reads about
/// (0, 0, -1)), or none when the machine has no accelerometer.
std::optional<glm::vec3> Acceleration();

}  // namespace engine::Hardware
