/*
 * Ties the component and asset names used in content to the types and lookups behind them. The
 * callbacks capture nothing and reach the shared libraries only when they are called.
 */
#include "engine/graphics/GraphicsComponents.h"

#include "engine/content/Resources.h"
#include "engine/core/ComponentTypes.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine::gfx {

void RegisterGraphicsComponents(ComponentTypes& types) {
    types.Add<Camera>("Camera");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<MeshFilter>("MeshFilter");
    types.Add<MeshRenderer>("MeshRenderer");
    types.Add<LineRenderer>("LineRenderer");
    Resources::SetAssetCheck("mesh", [](const std::string& name) { return PrimitiveFromName(name).has_value(); });
    Resources::SetAssetCheck("sprite",
                             [](const std::string& path) { return AtlasLibrary::Shared().SpriteExists(path); });
    // Asks a library made for this one call over the default roots, not the one held by
    // Graphics::current().
    Resources::SetAssetCheck("material", [](const std::string& path) {
        return MaterialLibrary(Graphics::DefaultContentRoots()).Exists(path);
    });
    Resources::SetAssetRelease("sprite", [] { return AtlasLibrary::Shared().ReleaseUnusedTextures(); });
    // Find may throw GraphicsError as well as return null; both mean the font is not there. Other
    // exceptions pass through.
    Resources::SetAssetCheck("font", [](const std::string& file) {
        try {
            return FontLibrary::Shared().Find(file) != nullptr;
        } catch (const GraphicsError&) {
            return false;
        }
    });
}

}  // namespace engine::gfx
