#pragma once

#include "engine/core/ComponentTypes.h"

namespace Tavik {

/// Lists the storage layer's components, so that copies of objects that carry them can be made.
void RegisterStorageComponents(engine::ComponentTypes& types);

}  // namespace Tavik
