#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CommandList.h"
#include "engine/graphics/Renderer.h"

namespace engine::gfx {
class Material;
}

namespace Tavik {

/// Draws outlines around a set of renderers, on a camera: after the camera has drawn, the
/// registered renderers are drawn with `meshMaterial` into an off-screen texture the camera's
/// size, and that texture is laid over the camera's image through `effectMaterial`, which turns
/// the silhouettes into their outlines. The one enabled component is reached through the static
/// operations; adding and removing renderers only mark the list changed, and the drawing follows
/// at the next `Rebuild`.
class Outline3D : public engine::Component {
public:
    /// Where in the camera's frame the outline is drawn: over everything the camera drew.
    static constexpr engine::gfx::CameraEvent CameraEventTarget = engine::gfx::CameraEvent::AfterDrawing;

    /// Shows the silhouettes themselves in place of the outline, to see what is outlined.
    bool visualizeRenderTarget = false;
    engine::Ref<engine::Camera> targetCamera;

    void Describe(engine::Fields& fields) override;

    /// The enabled outline component, or null.
    static Outline3D* instance() { return current.TryGet(); }

    /// False without an enabled component, or when `renderer` is listed already.
    static bool AddRenderer(engine::Renderer& renderer);
    /// False without an enabled component, or when `renderer` is not listed.
    static bool RemoveRenderer(engine::Renderer& renderer);
    /// False without an enabled component, or when nothing is listed.
    static bool ClearAll();
    /// Records the drawing again when the list changed since the last time, or when forced.
    /// False without an enabled component, or when there was nothing to do.
    static bool Rebuild(bool force = false);

    /// Sets the materials from code (content names them by path).
    void setEffectMaterial(std::shared_ptr<engine::gfx::Material> material);
    void setMeshMaterial(std::shared_ptr<engine::gfx::Material> material);
    /// The materials, loaded from their paths when a drawing context exists; null without one.
    std::shared_ptr<engine::gfx::Material> effectMaterial() const;
    std::shared_ptr<engine::gfx::Material> meshMaterial() const;

    /// The outlined renderers in order of registration, those still alive.
    std::vector<engine::Renderer*> targets() const;
    bool isDirty() const { return dirty; }
    /// The recorded drawing, once it has been built.
    const std::shared_ptr<engine::gfx::CommandList>& commandBuffer() const { return commands; }
    /// The property number that names the off-screen texture.
    int textureId() const { return texture; }

    /// Takes changed settings: without a camera, the one on this object; then draws anew.
    void OnValidate();
    /// Takes the recorded drawing off the camera and forgets it.
    void ReleaseAll();

protected:
    void Created() override;
    void Started() override;
    void Enabled() override;
    void Disabled() override;

private:
    void Build();

    static inline engine::Ref<Outline3D> current;

    std::string effectPath;
    std::string meshPath;
    mutable std::shared_ptr<engine::gfx::Material> effect;
    mutable std::shared_ptr<engine::gfx::Material> mesh;
    std::vector<engine::Ref<engine::Renderer>> listed;
    std::shared_ptr<engine::gfx::CommandList> commands;
    engine::Ref<engine::Camera> attachedTo;
    bool dirty = false;
    int texture = 0;
};

}  // namespace Tavik
