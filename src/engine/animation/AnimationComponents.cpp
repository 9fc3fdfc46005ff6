#include "engine/animation/AnimationComponents.h"

#include <memory>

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
    // Clips live in content as "clips/<path>.yaml", read through the clip's own fields.
    Clips::SetLoader([](const std::string& path) -> std::shared_ptr<AnimationClip> {
        const std::string file = "clips/" + path + ".yaml";
        auto full = Resources::Locate(file);
        if (!full)
            return nullptr;
        auto clip = std::make_shared<AnimationClip>();
        Resources::ReadRecord(*full, file, [&](Fields& f) { clip->Describe(f); });
        return clip;
    });
    Resources::SetAssetCheck("clip", [](const std::string& path) { return Clips::Find(path) != nullptr; });
}

}  // namespace engine
