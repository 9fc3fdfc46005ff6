#pragma once

namespace engine {
class ComponentTypes;
}

/// Lists for content the screens around play: the splash, consent, title, preview, pause and
/// options, review and tutorial panels, the result and ad panels, the reward and purchase panels,
/// and their widgets (product buttons, the coin burst, the chests, the calendar's days).
void RegisterMenuScreensComponents(engine::ComponentTypes& types);
