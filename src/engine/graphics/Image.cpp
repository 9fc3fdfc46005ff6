#include "engine/graphics/Image.h"

#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

namespace engine::gfx {

namespace {
std::uint8_t ToByte(float v) {
    if (!(v > 0))
        return 0;
    if (v >= 1)
        return 255;
    return static_cast<std::uint8_t>(std::lrint(v * 255.0f));
}
}  // namespace

Image::Image(int width, int height, Color fill) : w(width), h(height) {
    bytes.resize(static_cast<std::size_t>(w) * h * 4);
    std::uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < bytes.size(); i += 4)
        std::memcpy(&bytes[i], px, 4);
}

Image Image::Load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr)
        throw GraphicsError("cannot read picture " + path.string() + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes r, g, b, a
    SDL_FreeSurface(loaded);
    if (rgba == nullptr)
        throw GraphicsError("cannot convert picture " + path.string() + ": " + SDL_GetError());
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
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
        int from = x < 0 ? -x : 0;
        int to = std::min(source.w, w - x);
        if (to <= from)
            continue;
        std::memcpy(at(x + from, ty), source.at(from, row), static_cast<std::size_t>(to - from) * 4);
    }
}

}  // namespace engine::gfx
