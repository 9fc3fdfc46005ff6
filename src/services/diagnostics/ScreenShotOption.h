#pragma once

#include "engine/core/Fields.h"
#include "engine/window/Letterbox.h"

namespace Tavik {

/// Where a part of a picture lies: its size as fractions and its anchors with offsets. It
/// describes both the crop of a screenshot and the placement of the overlay laid over it.
struct ScreenShotOption {
    enum class AnchorHorizontal { Left = 0, Center = 1, Right = 2 };
    enum class AnchorVertical { Top = 0, Middle = 1, Bottom = 2 };

    float width = 0.6f;   ///< of the picture (crop) or of the scaled overlay (placement)
    float height = 0.4f;  ///< likewise
    AnchorHorizontal anchorX = AnchorHorizontal::Center;
    float offsetX = 0;
    AnchorVertical anchorY = AnchorVertical::Middle;
    float offsetY = 0;

    void Describe(engine::Fields& fields) {
        fields("width", width)("height", height)("anchorX", anchorX)("offsetX", offsetX)("anchorY", anchorY)("offsetY",
                                                                                                             offsetY);
    }
    /// The whole picture: width and height 1, no offsets.
    bool IsWhole() const { return width == 1 && height == 1 && offsetX == 0 && offsetY == 0; }
};

/// Pixel rectangles of an option. Both give whole pixels, x from the left; a crop counts y from
/// the top row (so `Top` takes the top of the picture), a placement from the bottom row (so
/// `Bottom` lays the overlay at the bottom).
namespace ScreenShotOptionExtension {

/// The part of a w x h picture; offsets are fractions of the whole picture.
engine::PixelRect Crop(const ScreenShotOption& option, int w, int h);
/// Where an overlay scaled to iw x ih lies on a bw x bh picture; offsets are fractions of the free
/// space and always move it away from its anchored edge.
engine::PixelRect Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih);

}  // namespace ScreenShotOptionExtension
}  // namespace Tavik
