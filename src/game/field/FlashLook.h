#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
class Tween;
class Tracked;
namespace gfx {
class Material;
class Shader;
}  // namespace gfx
}  // namespace engine

/// How a removal flash runs: the colour it flashes to, its length, and the flash ease's number of
/// flashes and fade.
struct FlashSettings {
    engine::Color color = engine::Color::White();
    float duration = 0.52f;
    int overshoot = 5;
    float period = 0.06f;
};

/// The removal flash that pieces and joint bars share. It keeps the renderers' own look (material
/// colour and shader, renderer colour), captured once when the owner is created, flashes the
/// renderers through the sprite effect's flash amount, and puts the look back. A renderer that
/// shares its material is given a copy only while it flashes, so that resting pieces batch.
class FlashLook {
public:
    using Renderers = std::vector<engine::Ref<engine::SpriteRenderer>>;

    /// Remembers each renderer's look, in list order.
    void Capture(const Renderers& renderers);
    /// Starts the flash of `renderers` toward `settings.color`. A non-empty `shaderName` first
    /// puts that shader on each renderer's material. `onComplete` runs when the flash ends; a
    /// flash stopped by `Kill` or `Restore` never completes. Dies with `owner`.
    void Play(const Renderers& renderers, const FlashSettings& settings, const std::string& shaderName,
              const engine::Tracked& owner, engine::Callback<> onComplete);
    /// Stops a running flash without completing it.
    void Kill();
    /// Stops a running flash and gives every renderer its captured look back.
    void Restore(const Renderers& renderers);
    bool running() const;

private:
    struct Look {
        engine::Color materialColor;
        engine::Color rendererColor;
        std::shared_ptr<engine::gfx::Shader> shader;
        std::shared_ptr<engine::gfx::Material> shared;  ///< the material shared before the flash
        bool dropCopy = false;                          ///< restore by sharing `shared` again
    };
    std::vector<Look> looks;
    engine::Ref<engine::Tween> tween;
};
