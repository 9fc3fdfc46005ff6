#include "services/diagnostics/ScreenShotOption.h"

#include <algorithm>
#include <cmath>

namespace Tavik::ScreenShotOptionExtension {
namespace {
int Floor(double v) {
    return static_cast<int>(std::floor(v));
}
}  // namespace

engine::PixelRect Crop(const ScreenShotOption& option, int w, int h) {
    const int width = std::min(w, Floor(static_cast<double>(option.width) * w));
    const int height = std::min(h, Floor(static_cast<double>(option.height) * h));
    double x = 0;
    switch (option.anchorX) {
        case ScreenShotOption::AnchorHorizontal::Right: x = w - width; break;
        case ScreenShotOption::AnchorHorizontal::Center: x = Floor((w - width) * 0.5); break;
        case ScreenShotOption::AnchorHorizontal::Left: x = 0; break;
    }
    double y = 0;
    switch (option.anchorY) {
        case ScreenShotOption::AnchorVertical::Bottom: y = h - height; break;
        case ScreenShotOption::AnchorVertical::Middle: y = Floor((h - height) * 0.5); break;
        case ScreenShotOption::AnchorVertical::Top: y = 0; break;
    }
    return {std::clamp(Floor(x + static_cast<double>(option.offsetX) * w), 0, std::max(0, w - width)),
            std::clamp(Floor(y + static_cast<double>(option.offsetY) * h), 0, std::max(0, h - height)), width, height};
}

engine::PixelRect Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih) {
    const int width = std::min(bw, Floor(static_cast<double>(option.width) * iw));
    const int height = std::min(bh, Floor(static_cast<double>(option.height) * ih));
    double x = 0, kx = 0;
    switch (option.anchorX) {
        case ScreenShotOption::AnchorHorizontal::Right:
            x = bw - width;
            kx = width - bw;
            break;
        case ScreenShotOption::AnchorHorizontal::Center: x = kx = Floor((bw - width) * 0.5); break;
        case ScreenShotOption::AnchorHorizontal::Left:
            x = 0;
            kx = bw - width;
            break;
    }
    double y = 0, ky = 0;
    switch (option.anchorY) {
        case ScreenShotOption::AnchorVertical::Bottom:
            y = 0;
            ky = bh - height;
            break;
        case ScreenShotOption::AnchorVertical::Middle: y = ky = Floor((bh - height) * 0.5); break;
        case ScreenShotOption::AnchorVertical::Top:
            y = bh - height;
            ky = height - bh;
            break;
    }
    return {std::clamp(Floor(x + static_cast<double>(option.offsetX) * kx), 0, std::max(0, bw - width)),
            std::clamp(Floor(y + static_cast<double>(option.offsetY) * ky), 0, std::max(0, bh - height)), width,
            height};
}

}  // namespace Tavik::ScreenShotOptionExtension
