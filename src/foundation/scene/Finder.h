#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Tavik::Finder {

/// Every active object with the tag, in the engine's order; with a parent, only its direct children.
std::vector<engine::Object*> GetTransformWithTag(std::string_view tag, const engine::Object* parent = nullptr);

}  // namespace Tavik::Finder
