#include "engine/graphics/LineRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/View.h"

namespace engine {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("width", width)("color", color)("positions", points)("startWidth", startWidth)("endWidth", endWidth)(
        "startColor", startColor)("endColor", endColor)("loop", loop)("useWorldSpace", useWorldSpace);
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    points.at(static_cast<std::size_t>(index)) = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return points.at(static_cast<std::size_t>(index));
}

void LineRenderer::Submit(gfx::Batcher& batcher, const gfx::View& view) {
    if (points.size() < 2 || !(width > 0) || color.a <= 0)
        return;
    const std::vector<glm::vec3>* drawn = &points;
    if (!useWorldSpace) {
        const glm::mat4& m = object().localToWorld();
        placed.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i)
            placed[i] = glm::vec3(m * glm::vec4(points[i], 1));
        drawn = &placed;
    }
    gfx::DrawLineBand(batcher, drawState(), drawOrder(view), view, *drawn, loop, width * startWidth, width * endWidth,
                      color * startColor, color * endColor, scratch);
}

namespace gfx {
namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// A unit vector across the segment, in the plane that faces the camera.
glm::vec3 Across(glm::vec3 direction, glm::vec3 looking) {
    glm::vec3 side = glm::cross(direction, looking);
    if (glm::dot(side, side) < 1e-12f) {
        // Seen end on: any perpendicular will do.
        side = glm::cross(direction, glm::vec3(0, 1, 0));
        if (glm::dot(side, side) < 1e-12f)
            side = glm::cross(direction, glm::vec3(1, 0, 0));
    }
    return glm::normalize(side);
}

}  // namespace

void DrawLineBand(Batcher& batcher, const DrawState& state, const DrawOrder& order, const View& view,
                  const std::vector<glm::vec3>& points, bool loop, float startWidth, float endWidth, Color startColor,
                  Color endColor, LineScratch& scratch) {
    const std::size_t n = points.size();
    if (n < 2)
        return;
    const std::size_t segments = loop ? n : n - 1;
    auto next = [&](std::size_t i) { return i + 1 < n ? i + 1 : 0; };

    // Distance along the line to each point; the closing point of a loop lies at the end.
    auto& along = scratch.along;
    along.assign(n + 1, 0.0f);
    for (std::size_t k = 0; k < segments; ++k)
        along[k + 1] = along[k] + glm::distance(points[k], points[next(k)]);
    const float total = along[segments];
    if (!(total > 0))
        return;

    // Each segment's side, in the plane facing the camera; a segment of no length borrows the
    // side of the one before it.
    auto& sides = scratch.sides;
    sides.assign(segments, glm::vec3(0));
    glm::vec3 last{0};
    for (std::size_t k = 0; k < segments; ++k) {
        const glm::vec3 a = points[k];
        const glm::vec3 d = points[next(k)] - a;
        if (glm::dot(d, d) > 0) {
            const glm::vec3 looking = view.orthographic ? view.forward() : a - view.position();
            last = Across(glm::normalize(d), looking);
        }
        sides[k] = last;
    }
    for (std::size_t k = segments; k-- > 0;)
        if (sides[k] == glm::vec3(0))
            sides[k] = k + 1 < segments ? sides[k + 1] : glm::vec3(0);

    // The mitred half-width offset at every segment end.
    auto& offsets = scratch.offsets;
    offsets.assign(segments + 1, glm::vec3(0));
    for (std::size_t i = 0; i <= segments; ++i) {
        const bool hasBefore = i > 0 || loop;
        const bool hasAfter = i < segments || loop;
        const glm::vec3 before = hasBefore ? sides[(i + segments - 1) % segments] : sides[0];
        const glm::vec3 after = hasAfter ? sides[i % segments] : sides[segments - 1];
        glm::vec3 miter = before + after;
        float stretch = 1;
        if (glm::dot(miter, miter) < 1e-12f) {
            miter = after;
        } else {
            miter = glm::normalize(miter);
            stretch = 1.0f / std::max(glm::dot(miter, after), 0.5f);
        }
        const float width = startWidth + (endWidth - startWidth) * (along[i] / total);
        offsets[i] = miter * (0.5f * width * stretch);
    }

    Vertex* v = batcher.Add(state, order, static_cast<int>(segments));
    if (!v)
        return;
    for (std::size_t k = 0; k < segments; ++k, v += 4) {
        const glm::vec3 a = points[k];
        const glm::vec3 b = points[next(k)];
        const float ta = along[k] / total;
        const float tb = along[k + 1] / total;
        const std::uint32_t ca = PackPremultiplied(Mix(startColor, endColor, ta));
        const std::uint32_t cb = PackPremultiplied(Mix(startColor, endColor, tb));
        v[0] = {a - offsets[k], {ta, 0}, ca};
        v[1] = {b - offsets[k + 1], {tb, 0}, cb};
        v[2] = {b + offsets[k + 1], {tb, 1}, cb};
        v[3] = {a + offsets[k], {ta, 1}, ca};
    }
}

}  // namespace gfx
}  // namespace engine
