/*
 * Exchanges a renderer's shared material for a common outline material while enabled. Enabled
 * keeps the old one in `mat` and sets `swapped`, and Disabled restores it only when that flag is
 * set. The outline material lives in one cache for all instances, tied to the drawing context it
 * was loaded under.
 */
#include "ui/render/SpriteOutlineDetail.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Properties.h"

namespace Tavik {

namespace {
constexpr const char* kOutlineSize = "_OutlineSize";
constexpr const char* kOutlineColor = "_OutlineColor";

// The two fields belong together: the material is reused only while `context` equals the current
// one, where null stands for no drawing context.
struct Cached {
    std::shared_ptr<engine::gfx::Material> material;
    const engine::gfx::Graphics* context = nullptr;
};
Cached& Cache() {
    static Cached cached;
    return cached;
}
}  // namespace

void SpriteOutlineDetail::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("spriteRenderer", spriteRenderer)("outlineSize", outlineSize)("color", color);
}

std::shared_ptr<engine::gfx::Material> SpriteOutlineDetail::DEFAULT_MATERIAL() {
    namespace gfx = engine::gfx;
    Cached& cache = Cache();
    const gfx::Graphics* context = gfx::Graphics::exists() ? &gfx::Graphics::current() : nullptr;
    // A material parsed without a context is replaced once a context exists, because null no
    // longer matches.
    if (cache.material && cache.context == context)
        return cache.material;
    try {
        if (context != nullptr) {
            cache.material = gfx::Graphics::current().materials().Find(kMaterialPath);
        } else {
            // Without a drawing context the material still holds its values.
            const std::string file = std::string("materials/") + kMaterialPath + ".yaml";
            cache.material = gfx::Material::Parse(engine::Resources::ReadFile(file), file);
        }
        cache.context = context;
    } catch (const std::exception& e) {
        engine::Log::Error("[TAVIK::SpriteOutlineDetail] DEFAULT_MATERIAL:: {}", e.what());
        // Drops a material left from an earlier context too; with the cache empty, the next call
        // tries again.
        cache.material.reset();
    }
    return cache.material;
}

void SpriteOutlineDetail::Enabled() {
    engine::SpriteRenderer* renderer = spriteRenderer.TryGet();
    if (renderer == nullptr)
        return;
    // Must be read before the swap, or the original material would be lost.
    mat = renderer->sharedMaterial();
    renderer->setSharedMaterial(DEFAULT_MATERIAL());
    swapped = true;
    UpdateOutline(outlineSize);
}

void SpriteOutlineDetail::Disabled() {
    if (!swapped)
        return;
    swapped = false;
    if (engine::SpriteRenderer* renderer = spriteRenderer.TryGet())
        renderer->setSharedMaterial(mat);
}

// The width is not stored in `outlineSize`, so enabling the component again goes back to that
// field.
void SpriteOutlineDetail::UpdateOutline(float outline) {
    engine::SpriteRenderer* renderer = spriteRenderer.TryGet();
    if (renderer == nullptr)
        return;
    engine::gfx::PropertyBlock block;
    // Fetched first so that other properties already in the block survive when it is written back.
    renderer->GetPropertyBlock(block);
    block.SetFloat(kOutlineSize, outline);
    block.SetColor(kOutlineColor, color);
    renderer->SetPropertyBlock(block);
}

}  // namespace Tavik
