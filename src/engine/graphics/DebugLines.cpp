/*
 * Keeps timed debug lines in one process-wide queue and hands them to each camera as thin bands.
 * DrawLine appends, Submit reads the queue without removing anything, so that several cameras show
 * the same lines, and EndFrame drops the expired ones after the last camera.
 */
#include "engine/graphics/DebugLines.h"

#include <cmath>
#include <deque>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Batcher.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/View.h"

namespace engine::DebugLines {
namespace {

constexpr float kPixels = 1.5f;

struct Line {
    glm::vec3 start;
    glm::vec3 end;
    Color color;
    double until;
    std::int64_t frame;  // the frame it was added in
};

struct Queue {
    std::deque<Line> lines;
    std::int64_t prunedFrame = -1;
    bool warned = false;
    // Kept between calls, with the scratch, so that Submit need not allocate for each line.
    std::vector<glm::vec3> pair = std::vector<glm::vec3>(2);
    gfx::LineScratch scratch;
};

Queue& Shared() {
    static Queue queue;
    return queue;
}

/// Drops what has been shown and whose time is up.
void Prune(Queue& q, std::int64_t beforeFrame) {
    const double now = Time::unscaledTime();
    // Both tests are needed, since a line of duration 0 is out of time as soon as it is added. In
    // frame 7, DrawLine prunes with 7 and keeps that frame's lines; EndFrame prunes with 8 and
    // drops them once shown.
    std::erase_if(q.lines, [&](const Line& l) { return l.frame < beforeFrame && l.until <= now; });
}

}  // namespace

void DrawLine(const glm::vec3& start, const glm::vec3& end, Color color, float duration) {
    Queue& q = Shared();
    const std::int64_t frame = Time::frameCount();
    if (q.prunedFrame != frame) {
        // Without a window nothing draws; lines from earlier frames whose time is up go here.
        Prune(q, frame);
        q.prunedFrame = frame;
    }
    if (q.lines.size() >= kMaxLines) {
        if (!q.warned)
            Log::Warning("more than {} debug lines at once: the oldest are dropped", kMaxLines);
        q.warned = true;
        q.lines.pop_front();
    }
    // A negative duration counts as 0.
    q.lines.push_back({start, end, color, Time::unscaledTime() + std::max(duration, 0.0f), frame});
}

void DrawRay(const glm::vec3& start, const glm::vec3& direction, Color color, float duration) {
    DrawLine(start, start + direction, color, duration);
}

std::size_t count() {
    return Shared().lines.size();
}

void Clear() {
    Shared().lines.clear();
}

void Submit(gfx::Batcher& batcher, const gfx::View& view) {
    Queue& q = Shared();
    if (q.lines.empty() || !view.Sees(0))
        return;
    const float height = view.pixelRect().height;
    // Written as a negation so that a NaN height is turned away as well as 0.
    if (!(height > 0))
        return;
    gfx::DrawState state;
    gfx::DrawOrder order;
    order.queue = gfx::RenderQueue::Overlay;
    // World units per pixel at distance 1: a field of view of 60 degrees over 1080 pixels gives 2
    // * 0.577 / 1080, about 0.00107.
    const float slope = 2 * std::tan(view.fieldOfView * 0.5f * 3.14159265f / 180.0f) / height;
    for (const Line& l : q.lines) {
        float unitsPerPixel = 2 * view.orthographicSize / height;
        // In perspective the width follows the depth of the line's midpoint, and a midpoint behind
        // the camera gives width 0.
        if (!view.orthographic)
            unitsPerPixel =
                std::max(glm::dot((l.start + l.end) * 0.5f - view.position(), view.forward()), 0.0f) * slope;
        q.pair[0] = l.start;
        q.pair[1] = l.end;
        const float width = kPixels * unitsPerPixel;
        gfx::DrawLineBand(batcher, state, order, view, q.pair, false, width, width, l.color, l.color, q.scratch);
    }
}

void EndFrame() {
    Queue& q = Shared();
    Prune(q, Time::frameCount() + 1);
}

}  // namespace engine::DebugLines
