#pragma once

#include "app/CommandLine.h"

namespace app {

/// Lists every layer's components for content, in one place.
void RegisterComponents();

/// Runs the game in its window until the player quits. Returns the process's exit status:
/// 0 after a clean quit, 1 after a start-up failure, which has been printed as one line.
int Run(const Options& options);

}  // namespace app
