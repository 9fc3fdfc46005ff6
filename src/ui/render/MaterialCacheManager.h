#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/SingletonMB.h"

namespace engine {
class Renderer;
}
namespace engine::gfx {
class Material;
}

namespace Tavik {

/// Shows an object and everything under it with another shader (grey, white, a brightness, an
/// alpha, a tint) and back. The first such call on an object registers it: the shared material of
/// its first active renderer is kept as the origin, and one clone of it with the shader asked for
/// is put on all of the object's active renderers, so that they keep sharing one material. A call
/// for another shader reverts the object first; `RevertMaterial` puts the origin back and
/// destroys the clone. The five shaders are content found by name.
class MaterialCacheManager : public SingletonMB<MaterialCacheManager> {
public:
    static constexpr std::string_view SHADER_GRAY_ALPHA = "TAVIK/MobileGrayAlpha";
    static constexpr std::string_view SHADER_GRAY_SCALE_VERT = "TAVIK/MobileGrayscaleVert";
    static constexpr std::string_view SHADER_WHITE = "TAVIK/MobileWhite";
    static constexpr std::string_view SHADER_UNLIT_ALPHA = "TAVIK/UnlitAlpha";
    static constexpr std::string_view SHADER_TINT = "TAVIK/UnlitTint";

    /// Each does nothing for an object without an active renderer below it.
    void SetGray(const engine::Ref<engine::Object>& target);
    /// Colour (rate, rate, rate) with the material's alpha.
    void SetBrightness(const engine::Ref<engine::Object>& target, float rate);
    void SetWhite(const engine::Ref<engine::Object>& target, float alpha);
    /// An alpha of 1 or more shows the origin material but keeps the registration for the next
    /// lower alpha. An object registered with another shader keeps that clone and takes the alpha
    /// on it.
    void SetAlpha(const engine::Ref<engine::Object>& target, float alpha);
    void SetTint(const engine::Ref<engine::Object>& target, engine::Color color);
    /// Puts the origin material back and forgets the object; nothing for an object that is not
    /// registered or no longer lives.
    void RevertMaterial(const engine::Ref<engine::Object>& target);

    bool IsRegistered(const engine::Ref<engine::Object>& target) const { return cloned.count(target) > 0; }
    /// The clone of a registered object, or null.
    std::shared_ptr<engine::gfx::Material> CloneOf(const engine::Ref<engine::Object>& target) const;

private:
    /// Registers the object with a clone on `shaderName`; true when a new clone was made. An
    /// object already registered with that shader keeps its clone (false); with another it is
    /// reverted first.
    bool RegisterMaterial(const engine::Ref<engine::Object>& target, std::string_view shaderName);
    void SetMaterial(const engine::Ref<engine::Object>& target, const std::shared_ptr<engine::gfx::Material>& material);
    /// Registers the object for `shaderName` and returns its clone, or null when it has no active
    /// renderer or the shader cannot be had.
    engine::gfx::Material* Prepare(const engine::Ref<engine::Object>& target, std::string_view shaderName);
    void Forget(const engine::Ref<engine::Object>& target);

    using Key = engine::Ref<engine::Object>;
    std::unordered_map<Key, std::shared_ptr<engine::gfx::Material>> originMaterials;
    std::unordered_map<Key, std::shared_ptr<engine::gfx::Material>> cloned;
    std::unordered_map<Key, std::vector<engine::Ref<engine::Renderer>>> renderers;
};

}  // namespace Tavik
