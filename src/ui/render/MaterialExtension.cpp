/*
 * Changes a material's colour in place, so every renderer sharing that material shows the result.
 */
#include "ui/render/MaterialExtension.h"

#include "engine/graphics/Material.h"

namespace Tavik::MaterialExtension {

void SetColor(engine::gfx::Material& material, engine::Color color) {
    material.setColor(color);
}

void SetAlpha(engine::gfx::Material& material, float alpha) {
    engine::Color c = material.color();
    // Exact comparison is enough, as it only skips writing the same value again.
    if (c.a == alpha)
        return;
    c.a = alpha;
    material.setColor(c);
}

void SetBrightness(engine::gfx::Material& material, float rate) {
    const engine::Color c = material.color();
    material.setColor({rate, rate, rate, c.a});
}

}  // namespace Tavik::MaterialExtension
