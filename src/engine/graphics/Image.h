#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/graphics/ColorBytes.h"

namespace engine::gfx {

/// A failure of the drawing layer that names what failed: a file that cannot be read, a shader
/// that does not compile, a context without OpenGL ES 3.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Pixels in memory: 8-bit RGBA with straight alpha, rows from the top of the picture down.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    /// Reads a PNG (or any format the picture loader knows). Throws `GraphicsError` naming the file.
    static Image Load(const std::filesystem::path& path);
    /// Reads a picture file as `Load` does, but only lends its pixels to `use` (RGBA8, straight
    /// alpha, rows from the top, `pitch` bytes apart; `use` may change them) and frees them when
    /// it returns: a caller that only passes the pixels on holds one copy of a large picture, not two.
    static void Lend(const std::filesystem::path& path,
                     const std::function<void(int width, int height, std::uint8_t* rows, std::size_t pitch)>& use);
    /// Writes a PNG. Throws `GraphicsError` naming the file.
    void SavePng(const std::filesystem::path& path) const;
    /// Reads a picture held in memory (PNG, JPEG, ...). Throws `GraphicsError` when it does not decode.
    static Image Decode(std::span<const std::uint8_t> bytes);
    /// The picture as the bytes of a PNG file. Throws `GraphicsError` when it cannot be encoded.
    std::vector<std::uint8_t> EncodePng() const;

    int width() const { return w; }
    int height() const { return h; }
    bool empty() const { return w == 0 || h == 0; }

    /// The four bytes of pixel (x, y), y counted from the top.
    std::uint8_t* at(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * w + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * w + x) * 4]; }
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

    std::vector<std::uint8_t>& data() { return bytes; }
    const std::vector<std::uint8_t>& data() const { return bytes; }

    /// Copies `source` into this image with its top-left corner at (x, y); no blending.
    void Paste(const Image& source, int x, int y);

private:
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine::gfx
