/*
 * Creates GL textures, fills them with pixels and reads them back. Callers pass rows from the top
 * while GL counts them from the bottom, so both upload paths flip: UploadPicture premultiplies and
 * flips a whole picture in place, and UploadRows sends partial updates row by row, already
 * premultiplied. The factories first build the texture, which allocates its storage, then upload
 * into it. Code here that binds a texture goes straight to GL and then has Graphics forget its
 * bound textures, so that no stale record is left.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/GL.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"

namespace engine::gfx {

namespace {
GLint GlFilter(TextureFilter f) {
    return f == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
}
GLint GlWrap(TextureWrap w) {
    return w == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

// Rows top-first in memory become rows bottom-first on the GPU, so that v = 0 is the bottom.
void UploadRows(int x, int yFromTop, int width, int height, int textureHeight, TextureFormat format,
                const std::uint8_t* rows) {
    // The rows must be packed without gaps, one byte a texel for coverage and four otherwise,
    // since the source pointer steps by exactly this much.
    const bool coverage = format == TextureFormat::Coverage;
    const std::size_t row = static_cast<std::size_t>(width) * (coverage ? 1 : 4);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < height; ++i) {
        // In a texture 64 rows high, a block with yFromTop 10 puts its first row at 53 and its
        // second at 52.
        int glY = textureHeight - 1 - (yFromTop + i);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, glY, width, 1, coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        rows + static_cast<std::size_t>(i) * row);
    }
}
}  // namespace

// Adding 127 before the division rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
// Alpha 255 would leave the colour as it is, so it is skipped.
void Premultiply(std::uint8_t* p, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        unsigned a = p[3];
        if (a == 255)
            continue;
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<std::uint8_t>((p[c] * a + 127) / 255);
    }
}

void Unpremultiply(std::uint8_t* p, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        unsigned a = p[3];
        if (a == 255)
            continue;
        // Rounds to nearest, so 100 at alpha 128 gives 199, even if it was 200 before
        // premultiplying. A colour above its alpha would pass 255 and wrap in the cast, hence the
        // cap.
        for (int c = 0; c < 3; ++c)
            p[c] = a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (p[c] * 255u + a / 2) / a));
    }
}

Texture::Texture(int width, int height, TextureFilter filter, TextureWrap wrap, TextureFormat format)
    : w(width), h(height), filterMode(filter), wrapMode(wrap), texelFormat(format) {
    if (width <= 0 || height <= 0)
        throw GraphicsError("a texture needs a positive size");
    Graphics::Require();
    GLuint id = 0;
    glGenTextures(1, &id);
    name = id;
    glBindTexture(GL_TEXTURE_2D, name);
    if (format == TextureFormat::Coverage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // Only level 0 has storage, and GL's default minifying filter expects mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GlFilter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GlFilter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap));
    Graphics::current().ForgetBoundTextures();
}

Texture::~Texture() {
    // Without a Graphics no GL call is made. GL may hand a deleted name out again, so a remembered
    // binding could be mistaken for a newer texture.
    if (Graphics::exists() && name != 0) {
        GLuint id = name;
        glDeleteTextures(1, &id);
        Graphics::current().ForgetBoundTextures();
    }
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFilter filter, TextureFormat format) {
    return std::shared_ptr<Texture>(new Texture(width, height, filter, TextureWrap::Clamp, format));
}

namespace {

/// Premultiplies a whole picture and turns it bottom row first, in place, then sends it in one
/// call: a large atlas costs no second copy and no call per row. Rows lie `pitch` bytes apart.
void UploadPicture(std::uint32_t name, int width, int height, std::uint8_t* pixels, std::size_t pitch) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        Premultiply(pixels + pitch * static_cast<std::size_t>(y), static_cast<std::size_t>(width));
    // With 5 rows this swaps 0 with 4 and 1 with 3, and row 2 stays. Padding beyond the row is not
    // moved.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels + pitch * static_cast<std::size_t>(top),
                         pixels + pitch * static_cast<std::size_t>(top) + row,
                         pixels + pitch * static_cast<std::size_t>(bottom));
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL counts the row length in pixels, so the pitch must be a multiple of 4: 448 bytes become
    // 112 pixels, even for a picture 100 wide.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pitch / 4));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // This setting stays with the context; left in place, it would make later uploads of several
    // rows step by this picture's pitch.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    Graphics::current().ForgetBoundTextures();
}

}  // namespace

std::shared_ptr<Texture> Texture::FromImage(const Image& image, TextureFilter filter, TextureWrap wrap) {
    // The temporary copy selects the overload below, which rewrites the pixels it is given, so the
    // caller's picture keeps its straight alpha and row order.
    return FromImage(Image(image), filter, wrap);
}

std::shared_ptr<Texture> Texture::FromImage(Image&& image, TextureFilter filter, TextureWrap wrap) {
    std::shared_ptr<Texture> texture(new Texture(image.width(), image.height(), filter, wrap));
    UploadPicture(texture->name, image.width(), image.height(), image.data().data(),
                  static_cast<std::size_t>(image.width()) * 4);
    return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path, TextureFilter filter) {
    // The decoded picture goes up as it is and is gone before the next one is read.
    std::shared_ptr<Texture> texture;
    Image::Lend(path, [&](int width, int height, std::uint8_t* rows, std::size_t pitch) {
        texture.reset(new Texture(width, height, filter, TextureWrap::Clamp));
        UploadPicture(texture->name, width, height, rows, pitch);
    });
    return texture;
}

void Texture::setFilter(TextureFilter filter) {
    filterMode = filter;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GlFilter(filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GlFilter(filter));
    Graphics::current().ForgetBoundTextures();
}

void Texture::setWrap(TextureWrap wrap) {
    wrapMode = wrap;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(wrap));
    Graphics::current().ForgetBoundTextures();
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* rows) {
    glBindTexture(GL_TEXTURE_2D, name);
    // The full height h is needed to count rows from the bottom. The rectangle must lie inside the
    // texture.
    UploadRows(x, y, width, height, h, texelFormat, rows);
    Graphics::current().ForgetBoundTextures();
}

Image Texture::ReadPixels() const {
    Graphics::Require();
    GLuint fbo = 0;
    GLint previous = 0;
    // The caller may be drawing into another framebuffer, so its binding is saved here and
    // restored after the read.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    Image image = Graphics::current().ReadFramebuffer(0, 0, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &fbo);
    if (texelFormat == TextureFormat::Coverage) {  // read as (c, 0, 0, 1): the swizzle is for sampling only
        std::vector<std::uint8_t>& bytes = image.data();
        for (std::size_t i = 0; i < bytes.size(); i += 4) {
            const std::uint8_t c = bytes[i];
            // White at coverage c is (255, 255, 255, c) in straight alpha. Zero becomes
            // transparent black, as in Unpremultiply.
            bytes[i] = bytes[i + 1] = bytes[i + 2] = c == 0 ? 0 : 255;
            bytes[i + 3] = c;
        }
    }
    return image;
}

}  // namespace engine::gfx
