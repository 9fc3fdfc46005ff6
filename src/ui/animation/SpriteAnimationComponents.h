#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the sprite-frame animations, their random replay and the animator end listener for
/// content.
void RegisterSpriteAnimationComponents(engine::ComponentTypes& types);

}  // namespace Tavik
