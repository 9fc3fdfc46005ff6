/*
 * Registers the prototype's component under the name content uses for it.
 */
#include "game/prototype/PrototypeComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/prototype/ZZ.h"

namespace P3 {

void RegisterPrototypeComponents(engine::ComponentTypes& types) {
    types.Add<ZZ>("ZZ");
}

}  // namespace P3
