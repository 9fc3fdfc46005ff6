#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/ComponentTypes.h"

namespace engine {

void ListAnimationComponents(ComponentTypes& types) {
    types.Add<Animation>("Animation");
    types.Add<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
