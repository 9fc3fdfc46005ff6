#include "game/field/FieldComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/field/ForceEffector.h"
#include "game/field/ForceEffector2D.h"

void RegisterFieldComponents(engine::ComponentTypes& types) {
    types.Add<ForceAttractor>("ForceAttractor");
    types.Add<ForceRepulsor>("ForceRepulsor");
    types.Add<ForceAttractor2D>("ForceAttractor2D");
    types.Add<ForceRepulsor2D>("ForceRepulsor2D");
}
