#pragma once

namespace engine {

class ComponentTypes;

namespace gfx {

/// Lists the drawing layer's components ("Camera", "SpriteRenderer", "MeshFilter", "MeshRenderer",
/// "LineRenderer") for content, and tells the content layer how to check the sprites
/// ("atlas/sprite"), materials (resource paths), fonts (file names) and meshes (the built-in
/// shapes by name: "Cube") it names.
void RegisterGraphicsComponents(ComponentTypes& types);

}  // namespace gfx
}  // namespace engine
