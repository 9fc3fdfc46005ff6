#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the sprite-frame animations and their random replay for content.
void RegisterSpriteAnimationComponents(engine::ComponentTypes& types);

}  // namespace Tavik
