#pragma once

#include <cstdint>
#include <vector>

/// The floors against which the bench's figures are read: what the same work costs with nothing
/// of the game around it.
namespace Floors {

/// Copies every body of the running engine's physics into a world of its own, pulls each dynamic
/// body toward the field's centre as the field does, and times `steps` bare solver steps, in
/// nanoseconds each. Call it while a board is in play.
std::vector<std::int64_t> SolverSteps(int steps);

/// Opens a 540x960 window and draws one full-window textured quad a frame, `frames` times.
/// Prints, as the bench's children do, when its first picture was shown, the median frame and
/// the peak memory. Returns the process's exit status.
int BareLoop(int frames);

}  // namespace Floors
