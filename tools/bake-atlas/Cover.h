#pragma once

#include <vector>

#include "engine/graphics/Image.h"

namespace bake {

/// A rectangle of a picture in pixels, from its top-left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;
};

/// What drawing a piece of a picture costs beyond its pixels, in pixels of the picture: each
/// piece is set up on its own, and the rasteriser shades a strip of wasted pixels along every
/// edge of it (its outline and the diagonal between its two triangles).
struct PieceCost {
    double perPiece = 200;
    double perEdgePixel = 2;
};

/// The rectangles of `picture` that can show when it is drawn with bilinear filtering: they do
/// not overlap, and together they hold every pixel that is not fully clear with one pixel around
/// it (a sample between two pixels reads both), so that a sample anywhere else reads only clear
/// pixels. Rows of the picture are cut into bands of one height, each band into the runs of
/// columns that hold something, and a run that continues the run above it unchanged joins it;
/// the band height that costs least wins. Empty when the whole rectangle costs no more than
/// nine tenths of that (nothing to gain) or nothing in it shows.
std::vector<PixelBox> Cover(const engine::gfx::Image& picture, const PieceCost& cost = {});

}  // namespace bake
