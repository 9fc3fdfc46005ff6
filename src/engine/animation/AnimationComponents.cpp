#include "engine/animation/AnimationComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"

namespace engine {

void RegisterAnimationComponents(ComponentTypes& types) {
    types.Add<Animation>("Animation");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<ParticleRenderer>("ParticleRenderer");
    Resources::SetAssetCheck("clip", [](const std::string& path) { return Clips::Find(path) != nullptr; });
}

}  // namespace engine
