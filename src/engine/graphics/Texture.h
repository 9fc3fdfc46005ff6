#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/graphics/Image.h"

namespace engine::gfx {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };
/// What a texel holds. `Coverage` keeps one byte a texel, a quarter of the memory, and samples as
/// white premultiplied by it (c, c, c, c): what glyphs need, drawn by the same shaders as pictures.
enum class TextureFormat { Rgba, Coverage };

/// A picture on the GPU. Pixels are kept with premultiplied alpha, which is what every shader of
/// ours expects and what keeps filtered edges of transparent art free of dark fringes. Texture
/// coordinates have v = 0 at the bottom row of the picture.
///
/// Textures are shared (`std::shared_ptr`) by the atlases, sprites and materials that use them.
/// They need a `Graphics`; one that outlives it only forgets its GPU name.
class Texture {
public:
    /// Uploads a picture with straight alpha (as read from a file); it is premultiplied on the way,
    /// in a copy, or in the picture itself when it is handed over.
    static std::shared_ptr<Texture> FromImage(const Image& image, TextureFilter filter = TextureFilter::Linear,
                                              TextureWrap wrap = TextureWrap::Clamp);
    static std::shared_ptr<Texture> FromImage(Image&& image, TextureFilter filter = TextureFilter::Linear,
                                              TextureWrap wrap = TextureWrap::Clamp);
    /// Reads a picture file; only the driver's copy of its pixels is left. Throws `GraphicsError`
    /// naming the file.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path,
                                         TextureFilter filter = TextureFilter::Linear);
    /// An empty texture whose pixels are written later with `Update`; its contents are undefined until then.
    static std::shared_ptr<Texture> Create(int width, int height, TextureFilter filter = TextureFilter::Linear,
                                           TextureFormat format = TextureFormat::Rgba);

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return w; }
    int height() const { return h; }
    TextureFilter filter() const { return filterMode; }
    void setFilter(TextureFilter filter);
    TextureWrap wrap() const { return wrapMode; }
    void setWrap(TextureWrap wrap);
    TextureFormat format() const { return texelFormat; }

    /// Writes rows (top row first) into the rectangle at (x, y) from the top-left: premultiplied
    /// RGBA8, or one coverage byte a texel for a `Coverage` texture.
    void Update(int x, int y, int width, int height, const std::uint8_t* premultipliedRows);

    /// Reads the pixels back, rows from the top, with straight alpha (a coverage texture reads as
    /// white of that alpha).
    Image ReadPixels() const;

    std::uint32_t glName() const { return name; }

protected:
    Texture(int width, int height, TextureFilter filter, TextureWrap wrap, TextureFormat format = TextureFormat::Rgba);

    std::uint32_t name = 0;
    int w = 0;
    int h = 0;
    TextureFilter filterMode;
    TextureWrap wrapMode;
    TextureFormat texelFormat;
};

/// Turns straight-alpha RGBA8 pixels into premultiplied ones in place.
void Premultiply(std::uint8_t* rgba, std::size_t pixelCount);
/// The reverse; pixels with alpha 0 become transparent black.
void Unpremultiply(std::uint8_t* rgba, std::size_t pixelCount);

}  // namespace engine::gfx
