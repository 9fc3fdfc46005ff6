#pragma once

// The loop's side of the frame clocks; nothing outside the engine core includes this.
namespace engine::detail {
void ResetTime(double clockNow);
void AdvanceTime(double clockNow);
}  // namespace engine::detail
