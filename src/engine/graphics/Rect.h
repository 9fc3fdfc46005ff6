/*
 * Describes a rectangle by corner and size, deriving its far edges on demand.
 */
#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr glm::vec2 min() const { return {x, y}; }
    constexpr glm::vec2 size() const { return {width, height}; }
    // Left and lower edges are inside, right and upper ones outside: with x 0 and width 10, 0 is
    // in and 10 is not.
    constexpr bool Contains(glm::vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
