#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the clip helpers for content, and their end handlers for clip events.
void RegisterAnimationComponents(engine::ComponentTypes& types);

}  // namespace Tavik
