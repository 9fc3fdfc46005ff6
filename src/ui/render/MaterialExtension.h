#pragma once

#include "engine/core/Color.h"

namespace engine::gfx {
class Material;
}

/// Sets a material's main colour, `_Color`.
namespace Tavik::MaterialExtension {

void SetColor(engine::gfx::Material& material, engine::Color color);
/// Only the alpha, and only when it differs.
void SetAlpha(engine::gfx::Material& material, float alpha);
/// Red, green and blue to `rate`; the alpha stays.
void SetBrightness(engine::gfx::Material& material, float rate);

}  // namespace Tavik::MaterialExtension
