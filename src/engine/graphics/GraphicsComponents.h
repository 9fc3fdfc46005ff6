#pragma once

namespace engine {

class ComponentTypes;

namespace gfx {

/// Lists the drawing layer's components ("Camera", "SpriteRenderer") for content.
void AddComponentTypes(ComponentTypes& types);

}  // namespace gfx
}  // namespace engine
