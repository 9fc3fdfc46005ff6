/*
 * Finds rectangles that hold the visible parts of a picture, for when drawing them costs less than
 * drawing the whole. Cover marks the pixels that matter with Needed, lets Bands cut them into
 * boxes for one band height after another, and compares the results by Cost. The cheapest set is
 * returned if it beats a limit taken from the cost of the whole picture; otherwise the answer is
 * empty.
 */
#include "Cover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace bake {

namespace {

using engine::gfx::Image;

// With the default costs a box of 30 by 40 comes to 1200 for its area, 200 for the piece and 2 *
// (140 + 50) = 380 for outline and diagonal, 1780 in all.
double Cost(const std::vector<PixelBox>& boxes, const PieceCost& cost) {
    double total = 0;
    for (const PixelBox& b : boxes) {
        const double w = b.width, h = b.height;
        total += w * h + cost.perPiece + cost.perEdgePixel * (2 * (w + h) + std::hypot(w, h));
    }
    return total;
}

// One byte a pixel: whether it or one of its eight neighbours is not clear.
std::vector<std::uint8_t> Needed(const Image& picture) {
    const int w = picture.width(), h = picture.height();
    std::vector<std::uint8_t> need(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (picture.at(x, y)[3] == 0)
                continue;
            // The neighbourhood is clamped to the picture, so a pixel in a corner marks at most
            // four.
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
                    need[static_cast<std::size_t>(ny) * w + nx] = 1;
        }
    return need;
}

// Works from top to bottom, one band at a time. The open boxes are remembered by index, not by
// pointer, because push_back may move the vector's contents.
std::vector<PixelBox> Bands(const std::vector<std::uint8_t>& need, int w, int h, int band, const PieceCost& cost) {
    std::vector<PixelBox> boxes;
    std::vector<std::size_t> above;  // the boxes that reach the bottom of the band above
    std::vector<std::size_t> here;
    std::vector<std::uint8_t> columns(static_cast<std::size_t>(w));
    std::vector<std::pair<int, int>> runs;
    for (int y0 = 0; y0 < h; y0 += band) {
        const int y1 = std::min(h, y0 + band);
        std::fill(columns.begin(), columns.end(), 0);
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < w; ++x)
                columns[static_cast<std::size_t>(x)] |= need[static_cast<std::size_t>(y) * w + x];
        // A gap that costs less to shade than a piece of its own is kept.
        const double gapWorth = cost.perPiece + cost.perEdgePixel * 2 * (y1 - y0);
        runs.clear();
        for (int x = 0; x < w;) {
            if (!columns[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < w && columns[static_cast<std::size_t>(x)])
                ++x;
            // With the default costs and a band 4 high, gapWorth is 200 + 2 * 2 * 4 = 216, so a
            // gap of up to 54 columns (54 * 4 = 216) is bridged and a gap of 55 starts a new run.
            if (!runs.empty() && static_cast<double>(start - runs.back().second) * (y1 - y0) <= gapWorth)
                runs.back().second = x;
            else
                runs.emplace_back(start, x);
        }
        here.clear();
        for (const auto& [a, b] : runs) {
            // A box grows only when left edge and width both match; otherwise it would take in
            // columns that its rows do not need, or miss some.
            auto same = std::find_if(above.begin(), above.end(),
                                     [&](std::size_t i) { return boxes[i].x == a && boxes[i].width == b - a; });
            if (same != above.end()) {
                boxes[*same].height += y1 - y0;
                here.push_back(*same);
            } else {
                boxes.push_back({a, y0, b - a, y1 - y0});
                here.push_back(boxes.size() - 1);
            }
        }
        // A band without runs leaves this list empty, so no box is continued across a clear band.
        std::swap(above, here);
    }
    return boxes;
}

}  // namespace

std::vector<PixelBox> Cover(const Image& picture, const PieceCost& cost) {
    const int w = picture.width(), h = picture.height();
    if (w <= 0 || h <= 0)
        return {};
    const std::vector<std::uint8_t> need = Needed(picture);
    if (std::find(need.begin(), need.end(), 1) == need.end())
        return {};
    std::vector<PixelBox> best;
    double bestCost = 0.9 * Cost({{0, 0, w, h}}, cost);
    // Band heights 4, 6, 8, 12, 16, 24, ... up to the first that holds the whole height.
    for (int band = 4;; band = band % 3 == 0 ? band / 3 * 4 : band / 2 * 3) {
        std::vector<PixelBox> boxes = Bands(need, w, h, band, cost);
        const double c = Cost(boxes, cost);
        // The comparison is strict, so on a tie the smaller band height, tried first, stays.
        if (c < bestCost) {
            bestCost = c;
            best = std::move(boxes);
        }
        // Tested after the try, so the last round takes the full height as one band, and a picture
        // less than 4 high still gets one round.
        if (band >= h)
            break;
    }
    return best;
}

}  // namespace bake
