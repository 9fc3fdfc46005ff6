#pragma once

#include <string>
#include <vector>

#include "autoplay/LevelRun.h"

namespace autoplay {

/// The table of a set of runs: a row a level (clears, fails, stuck, clear rate, mean stars of the
/// clears, mean shots), then a summary with the runs that went wrong.
std::string Table(const std::vector<RunResult>& runs);

/// A run that makes the program fail: stuck, crashed, or with an error in the game's log.
bool WentWrong(const RunResult& run);

}  // namespace autoplay
