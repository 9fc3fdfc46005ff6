#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the framework foundation's components for content.
void RegisterFoundationComponents(engine::ComponentTypes& types);

}  // namespace Tavik
