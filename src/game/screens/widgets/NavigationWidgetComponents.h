#pragma once

namespace engine {
class ComponentTypes;
}

/// Lists the navigation widgets (scene change, panel opener), the formatted number, the hide hook
/// and the unit collection list for content.
void RegisterNavigationWidgetComponents(engine::ComponentTypes& types);
