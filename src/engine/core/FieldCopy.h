#pragma once

#include <unordered_map>

#include "engine/core/Fields.h"

namespace engine {

class Component;
class Tracked;

/// Maps objects and components of an original to their copies.
using RemapTable = std::unordered_map<const Tracked*, Tracked*>;

/// Copies every described field of `from` into `to`, which must be of the same type. Handles that
/// point at something in `remap` are pointed at its copy instead.
void CopyFields(Component& from, Component& to, const RemapTable& remap);

}  // namespace engine
