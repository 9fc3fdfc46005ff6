#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Texture.h"

namespace engine {
class Renderer;
}

namespace engine::gfx {

class Graphics;
class Material;
class RenderTexture;
struct View;

/// The points in a camera's frame where its command lists run.
enum class CameraEvent {
    BeforeDrawing = 0,  ///< after the camera has cleared its rectangle, before its renderers draw
    AfterDrawing = 1,   ///< after its renderers have drawn
};

/// What a command draws into, or blits from: the camera's own target (its texture, or its
/// rectangle of the screen), a temporary texture of the list by its id, or a texture.
class RenderTarget {
public:
    static RenderTarget Camera() { return RenderTarget(); }
    /// The id is any number; `PropertyToId("_OutlineTexture")` names one by a shader property.
    static RenderTarget Temporary(int id) {
        RenderTarget t;
        t.kind = Kind::Temporary;
        t.id = id;
        return t;
    }
    /// As a destination it must be a `RenderTexture`; any texture serves as a source.
    static RenderTarget Texture(std::shared_ptr<gfx::Texture> texture) {
        RenderTarget t;
        t.kind = Kind::Texture;
        t.texture = std::move(texture);
        return t;
    }

    enum class Kind { Camera, Temporary, Texture };
    Kind kind = Kind::Camera;
    int id = 0;
    std::shared_ptr<gfx::Texture> texture;
};

/// A recorded list of drawing commands that a camera runs at one of its events (see
/// `Camera::AddCommandList`): temporary textures, a change of target, a clear, draws of a
/// renderer with a chosen material, and blits. The list is kept and run every frame until it is
/// cleared or removed; recording anew means `Clear` and record again.
///
/// Each list starts drawing into the camera's target. Temporary textures are drawn into like
/// the camera itself: a renderer drawn there shows as it would through the camera, over the
/// whole texture. A temporary still held at the end of the list is given back then. Nothing here
/// has a depth buffer: a depth asked for is accepted and not made, and clearing depth does nothing.
///
/// A command that names a temporary not held, or a destination that cannot be drawn into, is
/// skipped with a warning (once a list). A renderer destroyed since it was recorded is skipped.
class CommandList {
public:
    explicit CommandList(std::string name = {}) : listName(std::move(name)) {}

    const std::string& name() const { return listName; }
    void setName(std::string name) { listName = std::move(name); }

    /// Gets a texture from the pool as temporary `id`; a width or height of 0 or less takes the
    /// camera's pixel size. Its contents are whatever was left in it: clear it before use.
    void GetTemporaryRT(int id, int width, int height, int depthBits = 0, TextureFilter filter = TextureFilter::Point);
    void ReleaseTemporaryRT(int id);
    void SetRenderTarget(RenderTarget target);
    /// Clears the current target's whole area (for the camera, its rectangle).
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color background);
    /// Draws a renderer into the current target with `material` instead of its own (null: its own).
    void DrawRenderer(Renderer& renderer, std::shared_ptr<Material> material);
    /// Draws `source` over all of `destination` through `material` (a plain copy when null), and
    /// makes `destination` the current target. Source and destination must differ.
    void Blit(RenderTarget source, RenderTarget destination, std::shared_ptr<Material> material = nullptr);

    /// Forgets every command.
    void Clear() { commands.clear(); }
    std::size_t size() const { return commands.size(); }
    bool empty() const { return commands.empty(); }

    /// Runs the list for a camera; the draw step calls it. The batcher must hold nothing.
    void Execute(Graphics& graphics, const View& camera) const;

private:
    struct GetTemporary {
        int id;
        int width;
        int height;
        TextureFilter filter;
    };
    struct ReleaseTemporary {
        int id;
    };
    struct SetTarget {
        RenderTarget target;
    };
    struct ClearTarget {
        bool color;
        Color background;
    };
    struct DrawOne {
        Ref<Renderer> renderer;
        std::shared_ptr<Material> material;
    };
    struct BlitOne {
        RenderTarget source;
        RenderTarget destination;
        std::shared_ptr<Material> material;
    };
    using Command = std::variant<GetTemporary, ReleaseTemporary, SetTarget, ClearTarget, DrawOne, BlitOne>;
    struct Run;

    void Warn(const std::string& message) const;

    std::string listName;
    std::vector<Command> commands;
    mutable bool warned = false;
};

}  // namespace engine::gfx
