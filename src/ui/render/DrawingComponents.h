#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the sprite effects (flash, pixel size, outline), the camera fitters and the outline
/// renderer for content.
void RegisterDrawingComponents(engine::ComponentTypes& types);

}  // namespace Tavik
