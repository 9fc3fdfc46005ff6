#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

namespace engine::gfx {

/// A texture that can be drawn into (as a camera's target, or with `Graphics::Blit`) and then
/// sampled like any other. Its contents start transparent; what is drawn into it is premultiplied.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height, TextureFilter filter = TextureFilter::Linear);

    /// A render texture of the given size from a pool, for a short use within a frame; give it
    /// back with `ReleaseTemporary`. Its contents are whatever was left in it.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height,
                                                       TextureFilter filter = TextureFilter::Linear);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Forgets every pooled texture not in use (the graphics calls it when it goes).
    static void ClearPool();

    ~RenderTexture() override;

    std::uint32_t framebuffer() const { return fbo; }

private:
    RenderTexture(int width, int height, TextureFilter filter);
    std::uint32_t fbo = 0;
};

}  // namespace engine::gfx
