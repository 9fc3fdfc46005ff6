#pragma once

#include "engine/core/ComponentTypes.h"

namespace Tavik {

/// Lists the UI layer's components, so that content may name them and copies can be made.
void RegisterUiComponents(engine::ComponentTypes& types);

}  // namespace Tavik
