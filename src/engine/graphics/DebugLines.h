#pragma once

#include <cstddef>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine::gfx {
class Batcher;
struct View;
}  // namespace engine::gfx

/// Lines drawn for a while to see what code is doing: paths, rays, bounds. They are drawn by
/// every camera that sees the default layer (0), over everything else, a pixel and a half wide
/// whatever the zoom, through the batcher like all else. A line lasts `duration` seconds of real
/// time, and at least for the next frame drawn.
///
/// The queue cannot grow without bound: lines whose time is up are dropped after each drawn
/// frame and, in a run without a window, as new ones come; past `kMaxLines` the oldest go, with
/// one warning.
namespace engine::DebugLines {

inline constexpr std::size_t kMaxLines = 65536;

void DrawLine(const glm::vec3& start, const glm::vec3& end, Color color = Color::White(), float duration = 0);
/// A line from `start` to `start + direction`.
void DrawRay(const glm::vec3& start, const glm::vec3& direction, Color color = Color::White(), float duration = 0);

/// Lines waiting or showing.
std::size_t count();
void Clear();

/// Adds the lines to a camera's batch; the draw step calls it for each camera.
void Submit(gfx::Batcher& batcher, const gfx::View& view);
/// Drops the lines whose time is up; the draw step calls it once the frame is drawn.
void EndFrame();

}  // namespace engine::DebugLines
