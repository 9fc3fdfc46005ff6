#pragma once

namespace engine {

class ComponentTypes;

namespace gfx {

/// Lists the drawing layer's components ("Camera", "SpriteRenderer") for content, and tells the
/// content layer how to check the sprites ("atlas/sprite"), materials (resource paths) and fonts
/// (file names) it names.
void RegisterGraphicsComponents(ComponentTypes& types);

}  // namespace gfx
}  // namespace engine
