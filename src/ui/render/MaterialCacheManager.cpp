/*
 * Swaps the materials of an object's renderers for one recoloured clone and puts the origin back
 * on request. Three maps with the same key hold the origin, the clone and the renderers, and are
 * filled and erased together. Most effects go through `Prepare`, which registers the object, shows
 * the clone and returns it for colouring; alpha registers directly, so it can work on whichever
 * clone exists. The renderer list is taken at registration, so renderers added later are not
 * covered until the object is registered anew.
 */
#include "ui/render/MaterialCacheManager.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "ui/render/MaterialExtension.h"

namespace Tavik {

namespace {

std::vector<engine::Ref<engine::Renderer>> ActiveRenderers(engine::Object& target) {
    std::vector<engine::Ref<engine::Renderer>> found;
    for (engine::Renderer* renderer : target.GetComponentsInChildren<engine::Renderer>())
        found.emplace_back(renderer);
    return found;
}

bool HasRenderer(const engine::Ref<engine::Object>& target) {
    return target && target->GetComponentInChildren<engine::Renderer>() != nullptr;
}

}  // namespace

std::shared_ptr<engine::gfx::Material> MaterialCacheManager::CloneOf(const engine::Ref<engine::Object>& target) const {
    const auto found = cloned.find(target);
    return found == cloned.end() ? nullptr : found->second;
}

void MaterialCacheManager::SetGray(const engine::Ref<engine::Object>& target) {
    Prepare(target, SHADER_GRAY_SCALE_VERT);
}

void MaterialCacheManager::SetBrightness(const engine::Ref<engine::Object>& target, float rate) {
    if (engine::gfx::Material* clone = Prepare(target, SHADER_UNLIT_ALPHA))
        MaterialExtension::SetBrightness(*clone, rate);
}

void MaterialCacheManager::SetWhite(const engine::Ref<engine::Object>& target, float alpha) {
    if (engine::gfx::Material* clone = Prepare(target, SHADER_WHITE))
        MaterialExtension::SetAlpha(*clone, alpha);
}

void MaterialCacheManager::SetTint(const engine::Ref<engine::Object>& target, engine::Color color) {
    if (engine::gfx::Material* clone = Prepare(target, SHADER_TINT))
        MaterialExtension::SetColor(*clone, color);
}

void MaterialCacheManager::SetAlpha(const engine::Ref<engine::Object>& target, float alpha) {
    if (!target)
        return;
    if (!IsRegistered(target) && !RegisterMaterial(target, SHADER_GRAY_ALPHA))
        return;
    // The clone is left untouched here. A first call with alpha 1 therefore registers the object
    // but changes nothing on screen, as its first renderer already has the origin.
    if (alpha >= 1) {
        SetMaterial(target, originMaterials[target]);
        return;
    }
    const std::shared_ptr<engine::gfx::Material> clone = cloned[target];
    MaterialExtension::SetAlpha(*clone, alpha);
    SetMaterial(target, clone);
}

void MaterialCacheManager::RevertMaterial(const engine::Ref<engine::Object>& target) {
    if (!IsRegistered(target))
        return;
    if (!target) {
        Forget(target);  // its renderers went with it
        return;
    }
    // A reference into the map, so `Forget` has to come after the last use of it.
    const std::shared_ptr<engine::gfx::Material>& origin = originMaterials[target];
    const auto& list = renderers[target];
    const engine::Renderer* first = list.empty() ? nullptr : list.front().TryGet();
    if (first && first->sharedMaterial() != origin) {
        for (const auto& r : list)
            if (engine::Renderer* renderer = r.TryGet())
                renderer->setSharedMaterial(origin);
    }
    Forget(target);
}

engine::gfx::Material* MaterialCacheManager::Prepare(const engine::Ref<engine::Object>& target,
                                                     std::string_view shaderName) {
    if (!HasRenderer(target))
        return nullptr;
    // The result is ignored because false also means that a fitting clone already exists;
    // `CloneOf` tells that case from a failure.
    RegisterMaterial(target, shaderName);
    const std::shared_ptr<engine::gfx::Material> clone = CloneOf(target);
    if (!clone)
        return nullptr;
    SetMaterial(target, clone);
    // The map keeps ownership, so the pointer is good only until the object is reverted, forgotten
    // or registered with another shader.
    return clone.get();
}

bool MaterialCacheManager::RegisterMaterial(const engine::Ref<engine::Object>& target, std::string_view shaderName) {
    // Entries of objects that died meanwhile hold nothing worth keeping.
    std::erase_if(cloned, [&](const auto& entry) {
        // A live key stays; for a dead one the other two maps are cleared as well, keeping all
        // three in step.
        if (entry.first)
            return false;
        originMaterials.erase(entry.first);
        renderers.erase(entry.first);
        return true;
    });
    if (!target)
        return false;
    if (const auto clone = CloneOf(target)) {
        if (clone->shader() && clone->shader()->name() == shaderName)
            return false;
        // Must happen before the renderers are read below, or the old clone would be taken for the
        // origin. If the new shader then cannot be found, the object stays on its origin,
        // unregistered.
        RevertMaterial(target);
    }
    std::vector<engine::Ref<engine::Renderer>> list = ActiveRenderers(*target);
    if (list.empty())
        return false;
    std::shared_ptr<engine::gfx::Shader> shader;
    try {
        shader = engine::gfx::Shader::Find(shaderName);
    } catch (const std::exception& error) {
        engine::Log::Error("[TAVIK::MaterialCacheManager] RegisterMaterial:: no shader '{}': {}", shaderName,
                           error.what());
        return false;
    }
    const std::shared_ptr<engine::gfx::Material> origin = list.front()->sharedMaterial();
    std::shared_ptr<engine::gfx::Material> clone;
    // Cloning keeps the origin's other settings and leaves the origin itself unchanged for its
    // other users. Without an origin, the default material serves as the base, or a bare one when
    // no graphics exist.
    if (origin)
        clone = origin->Clone();
    else if (engine::gfx::Graphics::exists())
        clone = engine::gfx::Graphics::current().defaultMaterial()->Clone();
    else
        clone = std::make_shared<engine::gfx::Material>(shader);
    // Needed for the first two cases, whose clones still carry the shader of their source.
    clone->setShader(shader);
    clone->setName(engine::Format("{0}_Clone", origin ? origin->name() : clone->name()));
    originMaterials[target] = origin;
    cloned[target] = std::move(clone);
    renderers[target] = std::move(list);
    return true;
}

void MaterialCacheManager::SetMaterial(const engine::Ref<engine::Object>& target,
                                       const std::shared_ptr<engine::gfx::Material>& material) {
    const auto found = renderers.find(target);
    if (found == renderers.end() || found->second.empty())
        return;
    const engine::Renderer* first = found->second.front().TryGet();
    // The first renderer stands for the whole list, since all of them are assigned together; this
    // makes repeated calls cheap.
    if (first && first->sharedMaterial() == material)
        return;
    for (const auto& r : found->second)
        if (engine::Renderer* renderer = r.TryGet())
            renderer->setSharedMaterial(material);
}

void MaterialCacheManager::Forget(const engine::Ref<engine::Object>& target) {
    originMaterials.erase(target);
    cloned.erase(target);
    renderers.erase(target);
}

}  // namespace Tavik
