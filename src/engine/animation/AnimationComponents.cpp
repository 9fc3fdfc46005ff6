/*
 * Connects the animation components to content by registering each type under its content name,
 * telling `Clips` how to read a clip, and giving the content layer a check for each kind of asset.
 */
#include "engine/animation/AnimationComponents.h"

#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleRenderer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"

namespace engine {

void RegisterAnimationComponents(ComponentTypes& types) {
    types.Add<Animation>("Animation");
    types.Add<Animator>("Animator");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<ParticleRenderer>("ParticleRenderer");
    // Clips live in content as "clips/<path>.yaml", read through the clip's own fields.
    Clips::SetLoader([](const std::string& path) -> std::shared_ptr<AnimationClip> {
        const std::string file = "clips/" + path + ".yaml";
        auto full = Resources::Locate(file);
        // No such file gives nullptr rather than an exception, which leaves the caller to decide
        // what a missing clip means.
        if (!full)
            return nullptr;
        auto clip = std::make_shared<AnimationClip>();
        Resources::ReadRecord(*full, file, [&](Fields& f) { clip->Describe(f); });
        return clip;
    });
    // A name passes when the lookup yields an asset, so the check and the players agree on what
    // exists.
    Resources::SetAssetCheck("clip", [](const std::string& path) { return Clips::Find(path) != nullptr; });
    // Controllers live as "controllers/<path>.yaml".
    Resources::SetAssetCheck("controller", [](const std::string& path) { return Controllers::Find(path) != nullptr; });
}

}  // namespace engine
