#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the bound widgets for content.
void RegisterBindingComponents(engine::ComponentTypes& types);

}  // namespace Tavik
