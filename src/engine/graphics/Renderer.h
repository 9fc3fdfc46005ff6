#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/Batcher.h"
#include "engine/graphics/Properties.h"

namespace engine {

namespace gfx {
class Material;
struct View;
}  // namespace gfx

/// Base of every component that draws: sprites, particles, widgets. While active and enabled it
/// is drawn by each camera that sees its object's layer, through `Submit`.
///
/// Its material is shared (`sharedMaterial`) until something asks for `material()`, which gives
/// the renderer a copy of its own from then on, so that changing it touches no other renderer.
/// Values that differ per renderer but keep the shared material go in the property block.
class Renderer : public Component {
public:
    /// Within a render queue, higher orders draw over lower ones.
    int sortingOrder = 0;

    ~Renderer() override;
    void Describe(Fields& fields) override;

    /// The material content names by resource path ("materials/<path>.yaml"); loaded when first
    /// drawn. Empty: the default sprite material, or whatever `setSharedMaterial` gave.
    const std::string& materialPath() const { return pathOfMaterial; }

    /// The material drawn with; null draws with the default sprite material. A material named by
    /// path is loaded here when a `Graphics` exists.
    const std::shared_ptr<gfx::Material>& sharedMaterial() const;
    /// Replaces the material; a copy made by `material()` is dropped.
    void setSharedMaterial(std::shared_ptr<gfx::Material> material);
    /// The renderer's own copy of its material, made on first use (of the default sprite
    /// material when it has none). Works without a window too, keeping the values set on it.
    const std::shared_ptr<gfx::Material>& material();
    /// Whether `material()` has made a copy.
    bool hasOwnMaterial() const { return own != nullptr; }

    void GetPropertyBlock(gfx::PropertyBlock& block) const { block = properties; }
    void SetPropertyBlock(const gfx::PropertyBlock& block) { properties = block; }

    /// Adds what it draws for `view` to the batcher. Called by the draw step for each camera that
    /// sees it; the object is active and the renderer enabled.
    virtual void Submit(gfx::Batcher& batcher, const gfx::View& view) = 0;
    /// `Submit` with another material in place of its own, for one draw of a command list; the
    /// property block still applies. A null material submits as usual.
    void SubmitWith(gfx::Batcher& batcher, const gfx::View& view, const gfx::Material* material);

    /// The renderers that are active and enabled, in the order they became so.
    static const std::vector<Renderer*>& all();

protected:
    void Enabled() override;
    void Disabled() override;

    /// The state to draw with: the material in use and the property block when it holds values.
    gfx::DrawState drawState() const;
    /// The order among others: sorting order, and the object's distance in front of the camera.
    gfx::DrawOrder drawOrder(const gfx::View& view) const;

private:
    std::string pathOfMaterial;
    mutable std::shared_ptr<gfx::Material> shared;
    std::shared_ptr<gfx::Material> own;
    gfx::PropertyBlock properties;
    const gfx::Material* standIn = nullptr;  // while `SubmitWith` runs
};

}  // namespace engine
