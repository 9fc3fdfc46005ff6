#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the framework's widget tweens for content.
void RegisterTweenComponents(engine::ComponentTypes& types);

}  // namespace Tavik
