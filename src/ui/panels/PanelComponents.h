#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the panel framework's components for content: the navigation controller, the back-key
/// poller, the loading screens, the transition covers, the toasts and the fall-through catcher.
void RegisterPanelComponents(engine::ComponentTypes& types);

}  // namespace Tavik
