/*
 * Turns cameras, batched runs and blits into GL calls for one context. Render, or BeginCamera
 * followed by DrawCamera, binds a target through BindTarget and lets the batcher draw, while Blit
 * and BlitArea draw a single quad themselves. ApplyState puts a material's program, blend mode,
 * uniforms and textures in place. The program and the texture of each unit are remembered to skip
 * repeated binds, so code that changes them elsewhere must call ForgetProgram or
 * ForgetBoundTextures.
 */
#include "engine/graphics/Graphics.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <SDL.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/graphics/Atlas.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/GL.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/View.h"

namespace engine::gfx {

namespace {
Graphics* instance = nullptr;

struct BlitQuad {
    GLuint vao = 0;
    GLuint vbo = 0;
};
BlitQuad blitQuad;
}  // namespace

bool Graphics::exists() {
    return instance != nullptr;
}

Graphics& Graphics::current() {
    Require();
    return *instance;
}

void Graphics::Require() {
    if (instance == nullptr)
        throw GraphicsError("nothing can be drawn before the graphics is made");
}

// FindContent searches in this order, so a file under GORPY_CONTENT hides its namesake beside the
// program. An empty variable counts as unset.
std::vector<std::filesystem::path> Graphics::DefaultContentRoots() {
    std::vector<std::filesystem::path> list;
    if (const char* env = std::getenv("GORPY_CONTENT"); env != nullptr && *env != '\0')
        list.emplace_back(env);
    if (char* base = SDL_GetBasePath(); base != nullptr) {
        list.push_back(std::filesystem::path(base) / "content");
        SDL_free(base);
    }
    return list;
}

std::optional<std::filesystem::path> Graphics::FindContent(const std::filesystem::path& relative) const {
    for (const auto& root : roots) {
        std::filesystem::path candidate = root / relative;
        // This form of exists() reports errors instead of throwing, so a root that cannot be read
        // is passed over.
        std::error_code error;
        if (std::filesystem::exists(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

Graphics::Graphics(std::vector<std::filesystem::path> contentRoots) : roots(std::move(contentRoots)) {
    if (instance != nullptr)
        throw GraphicsError("there is a graphics already");
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    std::string text = version != nullptr ? version : "";
    // "OpenGL ES 3.2 Mesa ..."; anything below 3 cannot run our shaders.
    const std::string prefix = "OpenGL ES ";
    // The character after the prefix is the major version: "OpenGL ES 3.2" has '3' there and
    // passes, "OpenGL ES 2.0" has '2' and fails. A null version leaves the text empty and fails
    // too.
    if (text.rfind(prefix, 0) != 0 || text.size() <= prefix.size() || text[prefix.size()] < '3' ||
        text[prefix.size()] > '9')
        throw GraphicsError("OpenGL ES 3 is not available (the context is " +
                            (text.empty() ? std::string("unknown") : text) + ")");
    // Set before the libraries are made so that their constructors can call current().
    instance = this;
    try {
        shaderLibrary = std::make_unique<ShaderLibrary>(roots);
        batch = std::make_unique<Batcher>();
        materialLibrary = std::make_unique<MaterialLibrary>(roots);
    } catch (...) {
        // No destructor runs for a constructor that throws, so without this current() would return
        // a dead object.
        instance = nullptr;
        throw;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // From here on clears and draws are cut to the last glScissor box, even one left by an earlier
    // step.
    glEnable(GL_SCISSOR_TEST);

    // Corners as x, y, u, v in clip space, in the order the triangle fan needs. A vertex takes 16
    // bytes, with u, v at byte 8, and (-1, -1) samples (0, 0).
    const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, 1, 1, 1, 1, -1, 1, 0, 1};
    glGenVertexArrays(1, &blitQuad.vao);
    glGenBuffers(1, &blitQuad.vbo);
    glBindVertexArray(blitQuad.vao);
    glBindBuffer(GL_ARRAY_BUFFER, blitQuad.vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float)));
    // The quad has no array for attribute 2, so its shader reads this constant, which is context
    // state and not part of the vertex array.
    glVertexAttrib4f(2, 1, 1, 1, 1);
    glBindVertexArray(0);
}

// `instance` is cleared last so that code run by these resets can still call current(). The
// context must still be current, as GL names are deleted here. The shared atlas and glyph stores
// are not members, so they are told to drop their textures instead.
Graphics::~Graphics() {
    RenderTexture::ClearPool();
    spriteMaterial.reset();
    blitMaterial.reset();
    white.reset();
    AtlasLibrary::Shared().ForgetTextures();
    GlyphCache::Shared().ForgetPages();
    batch.reset();
    materialLibrary.reset();
    shaderLibrary.reset();
    glDeleteBuffers(1, &blitQuad.vbo);
    glDeleteVertexArrays(1, &blitQuad.vao);
    blitQuad = {};
    instance = nullptr;
}

AtlasLibrary& Graphics::atlases() {
    return AtlasLibrary::Shared();
}
FontLibrary& Graphics::fonts() {
    return FontLibrary::Shared();
}
GlyphCache& Graphics::glyphs() {
    return GlyphCache::Shared();
}

const std::shared_ptr<Texture>& Graphics::whiteTexture() {
    if (!white)
        white = Texture::FromImage(Image(1, 1, Color::White()));
    return white;
}

const std::shared_ptr<Material>& Graphics::defaultMaterial() {
    if (!spriteMaterial)
        spriteMaterial = Material::Create("Sprite");
    return spriteMaterial;
}

void Graphics::BeginFrame(glm::ivec2 drawableSize, PixelRect screen) {
    drawable = drawableSize;
    screenRect = screen;
    frameStats = {};
    batch->Clear();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    glScissor(0, 0, drawable.x, drawable.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// The screen may be only part of the drawable, so callers add `origin`: with the screen at (0,
// 60), a rectangle at y 10 starts at framebuffer row 70.
void Graphics::BindTarget(RenderTexture* target, glm::ivec2& origin, glm::ivec2& size) {
    if (target != nullptr) {
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
        origin = {0, 0};
        size = {target->width(), target->height()};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        origin = {screenRect.x, screenRect.y};
        size = {screenRect.width, screenRect.height};
    }
}

void Graphics::Render(View& view) {
    if (BeginCamera(view))
        DrawCamera(view);
}

bool Graphics::BeginCamera(View& view) {
    glm::ivec2 origin, size;
    BindTarget(view.target.get(), origin, size);
    view.targetSize = size;
    Rect r = view.pixelRect();
    // Edges are rounded and the size is their difference, so cameras sharing an edge meet exactly:
    // 0.4 to 10.6 becomes 0 to 11, and a neighbour starts at 11. Rounding the width, 10.2, to 10
    // would leave a column bare.
    int x = origin.x + static_cast<int>(std::lround(r.x));
    int y = origin.y + static_cast<int>(std::lround(r.y));
    int w = static_cast<int>(std::lround(r.xMax())) - static_cast<int>(std::lround(r.x));
    int h = static_cast<int>(std::lround(r.yMax())) - static_cast<int>(std::lround(r.y));
    if (w <= 0 || h <= 0) {
        // These runs were gathered for this camera and must not reach the next one.
        batch->Clear();
        return false;
    }
    glViewport(x, y, w, h);
    if (view.clear == ClearMode::Color) {
        // The viewport does not limit glClear; the scissor box does.
        glScissor(x, y, w, h);
        const Color& c = view.background;
        // Targets hold colour multiplied by alpha: (1, 0.5, 0, 0.5) is cleared as (0.5, 0.25, 0,
        // 0.5).
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return true;
}

// Binds the target and viewport again, since command lists run after BeginCamera may have changed
// them. It does not test for an empty rectangle, so call it only when BeginCamera returned true.
void Graphics::DrawCamera(const View& view) {
    glm::ivec2 origin, size;
    BindTarget(view.target.get(), origin, size);
    Rect r = view.pixelRect();
    int x = origin.x + static_cast<int>(std::lround(r.x));
    int y = origin.y + static_cast<int>(std::lround(r.y));
    glViewport(x, y, static_cast<int>(std::lround(r.xMax())) - static_cast<int>(std::lround(r.x)),
               static_cast<int>(std::lround(r.yMax())) - static_cast<int>(std::lround(r.y)));
    batch->Draw(view, origin, frameStats);
}

void Graphics::ForgetBoundTextures() {
    boundTextures.fill(0);
}

// Null binds the white texture. `unit` indexes boundTextures, so it must be 0 to 7. Only names are
// compared, and GL can give a deleted name to a new texture, so the cache must be forgotten when
// that may have happened.
void Graphics::BindTexture(int unit, const Texture* texture) {
    std::uint32_t name = texture != nullptr ? texture->glName() : whiteTexture()->glName();
    if (boundTextures[static_cast<std::size_t>(unit)] == name)
        return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name);
    boundTextures[static_cast<std::size_t>(unit)] = name;
}

void Graphics::ApplyState(const DrawState& state, const glm::mat4& viewProjection) {
    const Material& material = *state.material;
    const Shader& shader = *material.shader();
    if (program != shader.program()) {
        glUseProgram(shader.program());
        program = shader.program();
    }
    switch (shader.blend()) {
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // The source colour already carries its alpha, so its factor is 1: white at alpha 0.5
            // arrives as 0.5 and over 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
    }
    if (shader.viewProjectionLocation() >= 0)
        glUniformMatrix4fv(shader.viewProjectionLocation(), 1, GL_FALSE, glm::value_ptr(viewProjection));

    // The draw's own texture wins, then the material's, then white, so `main` ends up non-null.
    const Texture* main = state.texture;
    if (main == nullptr)
        main = material.mainTexture().get();
    if (main == nullptr)
        main = whiteTexture().get();
    if (shader.mainTexelSizeLocation() >= 0) {
        float w = static_cast<float>(main->width());
        float h = static_cast<float>(main->height());
        glUniform4f(shader.mainTexelSizeLocation(), 1.0f / w, 1.0f / h, w, h);
    }

    static const int mainId = PropertyToId("_MainTex");
    for (const Shader::Uniform& u : shader.uniforms()) {
        const PropertySet::Entry* value = material.Value(u.property, state.properties);
        if (u.unit >= 0) {
            // _MainTex takes the texture chosen above, whatever the properties say. Another
            // sampler without a texture stays null and gets white.
            const Texture* texture = u.property == mainId ? main : nullptr;
            if (u.property != mainId && value != nullptr && value->texture)
                texture = value->texture.get();
            BindTexture(u.unit, texture);
            continue;
        }
        // A program keeps its uniforms between draws, so a missing value is written as zero to
        // replace the last material's.
        glm::vec4 v = value != nullptr ? value->value : glm::vec4(0);
        switch (u.type) {
            case GL_FLOAT: glUniform1f(u.location, v.x); break;
            case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
            case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
            case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
            case GL_INT:
            case GL_BOOL: glUniform1i(u.location, static_cast<GLint>(v.x)); break;
            default: break;
        }
    }
    // The batcher feeds the per-vertex property (`a_value`, at 3) from its vertices; a blit,
    // whose quad has none, draws with this value.
    if (shader.vertexProperty() >= 0) {
        const PropertySet::Entry* value = material.Value(shader.vertexProperty(), state.properties);
        glVertexAttrib1f(3, value != nullptr ? value->value.x : 0.0f);
    }
}

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material* material) {
    glm::ivec2 origin, size;
    BindTarget(destination, origin, size);
    BlitArea(source, destination, Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, material);
}

// The viewport places the quad, whose corners fill it, so ApplyState gets the identity matrix. An
// empty area draws nothing and is not counted.
void Graphics::BlitArea(const Texture& source, RenderTexture* destination, const Rect& area, const Material* material) {
    glm::ivec2 origin, size;
    BindTarget(destination, origin, size);
    const int x = origin.x + static_cast<int>(std::lround(area.x));
    const int y = origin.y + static_cast<int>(std::lround(area.y));
    const int w = static_cast<int>(std::lround(area.xMax())) - static_cast<int>(std::lround(area.x));
    const int h = static_cast<int>(std::lround(area.yMax())) - static_cast<int>(std::lround(area.y));
    if (w <= 0 || h <= 0)
        return;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    bool copy = material == nullptr;
    if (copy) {
        if (!blitMaterial)
            blitMaterial = Material::Create("Sprite");
        material = blitMaterial.get();
    }
    DrawState state;
    state.material = material;
    state.texture = &source;
    ApplyState(state, glm::mat4(1.0f));
    // Must follow ApplyState, which has just set the shader's blend mode. The next ApplyState sets
    // blending again, so nothing is restored here.
    if (copy)
        glDisable(GL_BLEND);
    glBindVertexArray(blitQuad.vao);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glBindVertexArray(0);
    frameStats.drawCalls += 1;
}

Image Graphics::ReadFramebuffer(int x, int y, int width, int height) {
    Image image(width, height);
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // glReadPixels gives the bottom row first, Image keeps the top first: with height 3, rows 0,
    // 1, 2 go to 2, 1, 0.
    for (int row = 0; row < height; ++row)
        std::memcpy(image.at(0, height - 1 - row), &rows[static_cast<std::size_t>(row) * width * 4],
                    static_cast<std::size_t>(width) * 4);
    // The framebuffer's colour is multiplied by alpha, while Image holds straight alpha.
    Unpremultiply(image.data().data(), image.data().size() / 4);
    return image;
}

Image Graphics::CaptureScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadFramebuffer(screenRect.x, screenRect.y, screenRect.width, screenRect.height);
}

}  // namespace engine::gfx
