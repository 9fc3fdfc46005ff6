/*
 * Ties the names that content uses to the component classes of this directory, in a single call on
 * the registry it is given.
 */
#include "ui/render/DrawingComponents.h"

#include "engine/core/ComponentTypes.h"
#include "ui/render/CameraViewport.h"
#include "ui/render/Outline3D.h"
#include "ui/render/SpriteFlash.h"
#include "ui/render/SpriteObject.h"
#include "ui/render/SpriteOutlineDetail.h"
#include "ui/render/ViewportSpriteBoundFit.h"

namespace Tavik {

void RegisterDrawingComponents(engine::ComponentTypes& types) {
    // The string is what content refers to, so renaming a class must leave it unchanged or
    // existing content loses the component.
    types.Add<SpriteFlash>("SpriteFlash");
    types.Add<SpriteObject>("SpriteObject");
    types.Add<SpriteOutlineDetail>("SpriteOutlineDetail");
    types.Add<CameraViewport>("CameraViewport");
    types.Add<ViewportSpriteBoundFit>("ViewportSpriteBoundFit");
    types.Add<ViewportSpriteBoundFitPerspective>("ViewportSpriteBoundFitPerspective");
    types.Add<Outline3D>("Outline3D");
}

}  // namespace Tavik
