#pragma once

#include "engine/physics/Collision.h"

/// The physics layers of the play field.
namespace FieldLayers {

/// The layers of every piece, marker and boss ("U1_OUT" .. "U7_OUT", "U_BEHAVIOR", "ITEMS",
/// "OBSTACLES"): item targeting and the aim guide cast against them. Layers without a name are
/// left out.
engine::LayerMask All();

}  // namespace FieldLayers
