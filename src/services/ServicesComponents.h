#pragma once

#include "engine/core/ComponentTypes.h"

namespace Tavik {

/// Lists the services layer's components, so that content may name them and copies can be made.
void RegisterServicesComponents(engine::ComponentTypes& types);

}  // namespace Tavik
