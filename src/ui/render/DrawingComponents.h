#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the sprite effects (flash, pixel size, outline) and the camera fitters for content.
void RegisterDrawingComponents(engine::ComponentTypes& types);

}  // namespace Tavik
