#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the framework's widgets for content: the rounded sprite, the state buttons, the toggle
/// followers, the random tween replay, the grid re-layout, the styled label and the recycled
/// scroll list's container.
void RegisterWidgetComponents(engine::ComponentTypes& types);

}  // namespace Tavik
