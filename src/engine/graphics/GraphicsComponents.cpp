#include "engine/graphics/GraphicsComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine::gfx {

void AddComponentTypes(ComponentTypes& types) {
    types.Add<Camera>("Camera");
    types.Add<SpriteRenderer>("SpriteRenderer");
}

}  // namespace engine::gfx
