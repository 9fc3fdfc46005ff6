/*
 * Builds the play field's layer mask by looking each layer up by name.
 */
#include "game/field/FieldLayers.h"

#include "engine/core/Layers.h"

namespace FieldLayers {

engine::LayerMask All() {
    engine::LayerMask mask = 0;
    for (const char* name :
         {"U1_OUT", "U2_OUT", "U3_OUT", "U4_OUT", "U5_OUT", "U6_OUT", "U7_OUT", "U_BEHAVIOR", "ITEMS", "OBSTACLES"}) {
        const int layer = engine::Layers::NameToLayer(name);
        // Layer 3 contributes the value 8; a negative number must be skipped, since shifting by it
        // is undefined.
        if (layer >= 0)
            mask |= engine::LayerMask{1} << layer;
    }
    return mask;
}

}  // namespace FieldLayers
