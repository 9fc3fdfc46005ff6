#include "ui/animation/SpriteAnimationComponents.h"

#include "engine/core/ComponentTypes.h"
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
}

}  // namespace Tavik
