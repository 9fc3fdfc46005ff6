/*
 * Holds pixels in memory and moves them to and from picture files through SDL surfaces. Load and
 * Decode both end in FromSurface, which copies the rows into an Image, while Lend passes the
 * surface's own rows to its callback. InRgba brings each loaded surface to one byte order first.
 * Saving goes the other way, with a surface laid over the image's bytes without a copy.
 */
#include "engine/graphics/Image.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace engine::gfx {

namespace {
// The negated test also sends NaN to 0, which `v <= 0` would let through to the cast. Values
// between are rounded: 0.25 * 255 = 63.75 gives 64.
std::uint8_t ToByte(float v) {
    if (!(v > 0))
        return 0;
    if (v >= 1)
        return 255;
    return static_cast<std::uint8_t>(std::lrint(v * 255.0f));
}
}  // namespace

Image::Image(int width, int height, Color fill) : w(width), h(height) {
    bytes.resize(static_cast<std::size_t>(w) * h * 4);  // zeros: already clear
    std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    // All four bytes are tested, not just alpha, so a transparent white fill is still written.
    if ((px[0] | px[1] | px[2] | px[3]) == 0)
        return;
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        std::memcpy(&bytes[i], px, 4);
}

namespace {
/// The picture as bytes r, g, b, a; a picture read in that order already needs no converted copy.
/// Takes `loaded` over.
SDL_Surface* InRgba(SDL_Surface* loaded, const std::string& what) {
    SDL_Surface* rgba = loaded;
    // The format is named from the high byte of a 32-bit value down, so on a little-endian machine
    // the bytes lie in memory as r, g, b, a.
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        // Freed before the result is tested, so a failed conversion does not leak it.
        SDL_FreeSurface(loaded);
    }
    if (rgba == nullptr)
        throw GraphicsError("cannot convert picture " + what + ": " + SDL_GetError());
    return rgba;
}

Image FromSurface(SDL_Surface* loaded, const std::string& what) {
    SDL_Surface* rgba = InRgba(loaded, what);
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}
}  // namespace

Image Image::Load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
        throw GraphicsError("cannot read picture " + path.string() + ": " + IMG_GetError());
    return FromSurface(loaded, path.string());
}

void Image::Lend(const std::filesystem::path& path,
                 const std::function<void(int width, int height, std::uint8_t* rows, std::size_t pitch)>& use) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
        throw GraphicsError("cannot read picture " + path.string() + ": " + IMG_GetError());
    // The owner frees the surface even when `use` throws. The row pointer is valid only during
    // that call.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(InRgba(loaded, path.string()), SDL_FreeSurface);
    SDL_LockSurface(rgba.get());
    use(rgba->w, rgba->h, static_cast<std::uint8_t*>(rgba->pixels), static_cast<std::size_t>(rgba->pitch));
    SDL_UnlockSurface(rgba.get());
}

Image Image::Decode(std::span<const std::uint8_t> bytes) {
    // Reads `bytes` in place. An empty span gives no stream and ends in the throw below; otherwise
    // the 1 makes IMG_Load_RW close the stream, even on failure.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (loaded == nullptr)
        throw GraphicsError(std::string("cannot decode picture: ") + IMG_GetError());
    return FromSurface(loaded, "in memory");
}

std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> out;
    // The surface borrows the pixels, so freeing it leaves them alone. The const_cast holds
    // because saving only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    SDL_RWops* sink = surface ? SDL_AllocRW() : nullptr;
    if (sink == nullptr) {
        SDL_FreeSurface(surface);
        throw GraphicsError(std::string("cannot encode picture: ") + SDL_GetError());
    }
    // The callbacks are plain function pointers and cannot capture, so the output vector travels
    // in the stream's user data.
    sink->hidden.unknown.data1 = &out;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* target = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        target->insert(target->end(), from, from + size * count);
        // SDL expects the number of items, not bytes: size 4 and count 3 append 12 bytes and
        // return 3.
        return count;
    };
    sink->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    // The 1 makes the call close `sink`, which frees it through the close callback.
    const int result = IMG_SavePNG_RW(surface, sink, 1);
    SDL_FreeSurface(surface);
    if (result != 0)
        throw GraphicsError(std::string("cannot encode picture: ") + IMG_GetError());
    return out;
}

void Image::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr)
        throw GraphicsError("cannot write picture " + path.string() + ": " + SDL_GetError());
    int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0)
        throw GraphicsError("cannot write picture " + path.string() + ": " + IMG_GetError());
}

Color Image::Pixel(int x, int y) const {
    const std::uint8_t* p = at(x, y);
    return ColorFromBytes(p[0], p[1], p[2], p[3]);
}

// Parts outside 0 to 1 are clamped by ToByte. The position is not clamped and must lie inside the
// image.
void Image::SetPixel(int x, int y, Color c) {
    std::uint8_t* p = at(x, y);
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

void Image::Paste(const Image& source, int x, int y) {
    for (int row = 0; row < source.h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= h)
            continue;
        // Clips the row to this image: for x = -2, a source 5 wide and a target 4 wide, `from` is
        // 2 and `to` is min(5, 6) = 5, so three pixels land in columns 0 to 2.
        int from = x < 0 ? -x : 0;
        int to = std::min(source.w, w - x);
        if (to <= from)
            continue;
        std::memcpy(at(x + from, ty), source.at(from, row), static_cast<std::size_t>(to - from) * 4);
    }
}

}  // namespace engine::gfx
