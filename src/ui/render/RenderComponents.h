#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the render helpers for content.
void RegisterRenderComponents(engine::ComponentTypes& types);

}  // namespace Tavik
