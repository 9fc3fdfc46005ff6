#pragma once

#include <glm/vec2.hpp>

namespace engine::Screen {

/// The screen's size in pixels: the letterboxed design area of the window, which the draw step
/// sets each frame. Before any window (and with none, as in runs on a manual clock) it is the
/// design size, 540 x 960.
int width();
int height();
glm::ivec2 size();
void SetSize(int width, int height);

}  // namespace engine::Screen
