#pragma once

namespace engine {
class ComponentTypes;
}

/// Lists the game screens' components (scene controllers, panels and their widgets) for content.
void RegisterScreensComponents(engine::ComponentTypes& types);
