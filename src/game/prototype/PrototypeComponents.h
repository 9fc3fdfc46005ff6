#pragma once

namespace engine {
class ComponentTypes;
}

namespace P3 {

/// Lists the circle prototype's component for content.
void RegisterPrototypeComponents(engine::ComponentTypes& types);

}  // namespace P3
