#include "foundation/FoundationComponents.h"

#include "engine/core/ComponentTypes.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/task/TaskManager.h"

namespace Tavik {

void RegisterFoundationComponents(engine::ComponentTypes& types) {
    types.Add<ObjectPool>("ObjectPool");
    types.Add<TaskManager>("TaskManager");
}

}  // namespace Tavik
