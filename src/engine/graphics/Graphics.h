#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/Image.h"
#include "engine/window/Letterbox.h"

namespace engine::gfx {

class AtlasLibrary;
class FontLibrary;
class GlyphCache;
class Material;
class MaterialLibrary;
class RenderTexture;
class ShaderLibrary;
class Texture;
struct View;

/// The drawing layer's state for one OpenGL ES 3 context: the shader library, the batcher, the
/// fonts and glyph pages, the atlases and the default material. Make one after the window (its
/// context must be current) and drop it before the window goes. There is one at a time; the
/// drawing layer's types find it through `current()`.
///
/// A frame: `BeginFrame`, then for each camera in order of depth: add its runs to `batcher()` and
/// call `Render(view)`; then, before the window presents, `CaptureScreen` if a picture is wanted.
/// A camera with command lists is drawn in two halves instead, `BeginCamera` and `DrawCamera`,
/// with its lists run around the second.
class Graphics {
public:
    /// Throws `GraphicsError` when the current context is not OpenGL ES 3 or newer.
    explicit Graphics(std::vector<std::filesystem::path> contentRoots = DefaultContentRoots());
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static bool exists();
    static Graphics& current();
    /// Throws `GraphicsError` unless one exists.
    static void Require();

    /// Where content is looked for: the folder named by GORPY_CONTENT when that is set, then the
    /// content/ folder beside the program, where the build puts the baked atlases.
    static std::vector<std::filesystem::path> DefaultContentRoots();
    const std::vector<std::filesystem::path>& contentRoots() const { return roots; }
    /// The first existing file of that path under the content roots.
    std::optional<std::filesystem::path> FindContent(const std::filesystem::path& relative) const;

    ShaderLibrary& shaders() { return *shaderLibrary; }
    Batcher& batcher() { return *batch; }
    FontLibrary& fonts();
    GlyphCache& glyphs();
    AtlasLibrary& atlases();
    /// Materials by resource path ("materials/<path>.yaml").
    MaterialLibrary& materials() { return *materialLibrary; }

    /// A 1x1 white texture: what untextured quads sample.
    const std::shared_ptr<Texture>& whiteTexture();
    /// A material on the "Sprite" shader: what runs without a material of their own use.
    const std::shared_ptr<Material>& defaultMaterial();

    /// Starts a frame that draws on a window: clears the whole drawable (the bars) to black and
    /// makes `screen` the screen that cameras without a texture target draw on.
    void BeginFrame(glm::ivec2 drawableSize, PixelRect screen);
    /// The screen's size in pixels, as the last `BeginFrame` set it.
    glm::ivec2 screenSize() const { return {screenRect.width, screenRect.height}; }

    /// Clears the camera's rectangle as it asks, then sorts and draws what the batcher holds
    /// through it, into its target texture or onto the screen. Sets `view.targetSize`.
    void Render(View& view);
    /// The first half of `Render`: binds the camera's target and clears its rectangle as it asks.
    /// False when the rectangle is empty: the batcher is then emptied and nothing is to be drawn.
    bool BeginCamera(View& view);
    /// The second half: draws what the batcher holds through the camera, into its target.
    void DrawCamera(const View& view);

    /// Draws `source` over all of `destination` (the screen when null) through `material`
    /// (a plain copy when null), replacing what was there.
    void Blit(const Texture& source, RenderTexture* destination, const Material* material = nullptr);
    /// The same over a rectangle of the destination, in its pixels from the bottom-left (for the
    /// screen, of the screen's area).
    void BlitArea(const Texture& source, RenderTexture* destination, const Rect& area,
                  const Material* material = nullptr);

    /// The screen as drawn so far this frame, rows from the top. Call it before presenting.
    Image CaptureScreen();

    const DrawStats& stats() const { return frameStats; }

    // Used by the drawing layer's own types.
    void ApplyState(const DrawState& state, const glm::mat4& viewProjection);
    void ForgetBoundTextures();
    void ForgetProgram() { program = 0; }
    Image ReadFramebuffer(int x, int y, int width, int height);
    /// Binds a texture (null: the screen) for drawing; gives where its area starts in the bound
    /// framebuffer and its size, in pixels.
    void BindTarget(RenderTexture* target, glm::ivec2& origin, glm::ivec2& size);

private:
    void BindTexture(int unit, const Texture* texture);

    std::vector<std::filesystem::path> roots;
    std::unique_ptr<ShaderLibrary> shaderLibrary;
    std::unique_ptr<Batcher> batch;
    std::unique_ptr<MaterialLibrary> materialLibrary;
    std::shared_ptr<Texture> white;
    std::shared_ptr<Material> spriteMaterial;
    std::shared_ptr<Material> blitMaterial;
    glm::ivec2 drawable{0, 0};
    PixelRect screenRect;
    DrawStats frameStats;
    std::uint32_t program = 0;
    std::array<std::uint32_t, 8> boundTextures{};
};

}  // namespace engine::gfx
