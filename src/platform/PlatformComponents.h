#pragma once

namespace engine {
class ComponentTypes;
}

namespace platform {

/// Lists the platform's components for content: the views of the local stand-ins.
void RegisterPlatformComponents(engine::ComponentTypes& types);

}  // namespace platform
