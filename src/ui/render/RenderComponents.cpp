/*
 * Registers the queue modifier and the material cache manager under the type names that content
 * uses for them.
 */
#include "ui/render/RenderComponents.h"

#include "engine/core/ComponentTypes.h"
#include "ui/render/MaterialCacheManager.h"
#include "ui/render/RenderQueueModifier.h"

namespace Tavik {

void RegisterRenderComponents(engine::ComponentTypes& types) {
    types.Add<RenderQueueModifier>("RenderQueueModifier");
    types.Add<MaterialCacheManager>("MaterialCacheManager");
}

}  // namespace Tavik
