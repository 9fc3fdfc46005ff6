/*
 * Gives a texture a framebuffer of its own, so that it can be drawn into, and lends such textures
 * from a shared pool. `GetTemporary` marks an entry as taken and `ReleaseTemporary` frees it for
 * the next request of the same size and filter. The pool holds its own reference, so an entry
 * outlives the borrower's pointer until `ClearPool` drops it.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/GL.h"
#include "engine/graphics/Graphics.h"

namespace engine::gfx {

namespace {
struct Pooled {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
};
std::vector<Pooled>& Pool() {
    static std::vector<Pooled> pool;
    return pool;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, TextureFilter filter)
    : Texture(width, height, filter, TextureWrap::Clamp) {
    GLuint id = 0;
    GLint previous = 0;
    // The caller's framebuffer is bound again before any throw, so creating a texture does not
    // redirect its drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &id);
    fbo = id;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glClearColor(0, 0, 0, 0);
    // A scissor rectangle left on would limit the clear to part of the texture.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when the constructor throws, so the framebuffer is deleted
        // here.
        glDeleteFramebuffers(1, &id);
        fbo = 0;
        throw GraphicsError("cannot draw into a texture of " + std::to_string(width) + "x" + std::to_string(height));
    }
}

RenderTexture::~RenderTexture() {
    if (Graphics::exists() && fbo != 0) {
        GLuint id = fbo;
        glDeleteFramebuffers(1, &id);
    }
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, TextureFilter filter) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height, filter));
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, TextureFilter filter) {
    for (Pooled& p : Pool()) {
        if (!p.inUse && p.texture->width() == width && p.texture->height() == height && p.texture->filter() == filter) {
            p.inUse = true;
            return p.texture;
        }
    }
    // `Create` runs before the pool changes, so a failed creation adds no entry.
    Pool().push_back({Create(width, height, filter), true});
    return Pool().back().texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (Pooled& p : Pool())
        if (p.texture == texture)
            p.inUse = false;
}

void RenderTexture::ClearPool() {
    auto& pool = Pool();
    pool.erase(std::remove_if(pool.begin(), pool.end(), [](const Pooled& p) { return !p.inUse; }), pool.end());
}

}  // namespace engine::gfx
