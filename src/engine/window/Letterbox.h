#pragma once

namespace engine {

/// A rectangle of whole pixels, origin at the bottom-left corner of the drawable.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The part of a drawable of `width` x `height` pixels that the game draws on. The game is designed
/// for portrait shapes from 9:16 (widest) to 9:21 (tallest): a drawable within that range is used
/// whole; a wider one gets bars left and right, a taller one bars above and below, and the design
/// area is centred between them. An empty drawable (minimised) gives an empty rectangle.
PixelRect LetterboxRect(int width, int height);

}  // namespace engine
