#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the framework foundation's components ("ObjectPool", "TaskManager") for content.
void AddComponentTypes(engine::ComponentTypes& types);

}  // namespace Tavik
