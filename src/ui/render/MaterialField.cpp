/*
 * Describes a material as an asset path and loads it on first use, keeping the result in the
 * caller's `found`.
 */
#include "ui/render/MaterialField.h"

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"

namespace Tavik::MaterialField {

namespace gfx = engine::gfx;

void Describe(engine::Fields& fields, const char* name, std::string& path, std::shared_ptr<gfx::Material>& found) {
    fields.Field(name,
                 engine::AssetSlot{"material", &path, [&path, &found] {
                                       // A changed path must drop the cached material, or `Load`
                                       // would go on returning the old one. Both captured
                                       // references have to outlive the slot.
                                       found.reset();
                                       return path.empty() ||
                                              gfx::MaterialLibrary(gfx::Graphics::DefaultContentRoots()).Exists(path);
                                   }});
}

std::shared_ptr<gfx::Material> Load(const std::string& path, std::shared_ptr<gfx::Material>& found) {
    // Without graphics nothing is cached, so a later call tries again.
    if (!found && !path.empty() && gfx::Graphics::exists())
        found = gfx::Graphics::current().materials().Find(path);
    return found;
}

}  // namespace Tavik::MaterialField
