#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine::gfx {
class Material;
}

namespace Tavik {

/// Outlines a 2D sprite while enabled: the renderer draws with the shared outline material, and
/// the outline's width and colour go in the renderer's property block, so one material serves
/// every outlined sprite. Disabling gives the renderer its own material back.
class SpriteOutlineDetail : public engine::Component {
public:
    /// Resource path of the shared outline material.
    static constexpr const char* kMaterialPath = "Materials/SpriteOutlineDetail";

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// In texels of the sprite's texture.
    float outlineSize = 1;
    engine::Color color = engine::Color::White();

    void Describe(engine::Fields& fields) override;

    /// The shared outline material, loaded on first use and again whenever it has gone (a new
    /// drawing context). Null when it cannot be loaded, which is logged.
    static std::shared_ptr<engine::gfx::Material> DEFAULT_MATERIAL();

    /// Writes the outline's width and `color` into the renderer's property block.
    void UpdateOutline(float outline);
    /// The material the renderer had before the outline took its place.
    const std::shared_ptr<engine::gfx::Material>& previousMaterial() const { return mat; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    std::shared_ptr<engine::gfx::Material> mat;
    bool swapped = false;
};

}  // namespace Tavik
