/*
 * Registers the animation components under their content names and connects the "OnEnd" clip event
 * to AnimatorEndListener.
 */
#include "ui/animation/SpriteAnimationComponents.h"

#include "engine/animation/ClipEventRegistry.h"
#include "engine/core/ComponentTypes.h"
#include "ui/animation/AnimatorEndListener.h"
#include "ui/animation/SpriteAnimation.h"
#include "ui/animation/SpriteAnimationRandomPlay.h"
#include "ui/animation/UISpriteAnimation2.h"
#include "ui/animation/UISpriteAnimationEx.h"

namespace Tavik {

void RegisterSpriteAnimationComponents(engine::ComponentTypes& types) {
    types.Add<UISpriteAnimationEx>("UISpriteAnimationEx");
    types.Add<SpriteAnimation>("SpriteAnimation");
    types.Add<UISpriteAnimation2>("UISpriteAnimation2");
    types.Add<SpriteAnimationRandomPlay>("SpriteAnimationRandomPlay");
    types.Add<AnimatorEndListener>("AnimatorEndListener");

    // The types are added to whichever registry is passed on each call, but the clip event
    // registry is shared, so its handler is added only once per process.
    static bool listed = false;
    if (listed)
        return;
    listed = true;
    engine::ClipEventRegistry::Shared().Add<AnimatorEndListener>("OnEnd", &AnimatorEndListener::OnEnd);
}

}  // namespace Tavik
