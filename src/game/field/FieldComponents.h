#pragma once

namespace engine {
class ComponentTypes;
}

/// Lists the play field's components (force sources, pieces, bosses, effects, the template pool
/// and the play field itself) for content.
void RegisterFieldComponents(engine::ComponentTypes& types);
