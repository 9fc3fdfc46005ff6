#pragma once

#include "app/CommandLine.h"

namespace app {

/// Lists every layer's components for content, in one place.
void RegisterComponents();
/// Connects the layers that never see each other (haptics, the login handlers, packaged files,
/// the current scene, the navigation histories, the snapshot's files). Needs the services installed.
void ConnectLayers();
/// Names the physics layers as the content lists them.
void LoadLayerNames();

/// Runs the game in its window until the player quits. Returns the process's exit status:
/// 0 after a clean quit, 1 after a start-up failure, which has been printed as one line.
int Run(const Options& options);

}  // namespace app
