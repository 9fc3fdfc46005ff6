#include "engine/graphics/LineRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/View.h"

namespace engine {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("width", width)("color", color)("positions", points);
}

void LineRenderer::setPositionCount(int count) {
    points.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    points.at(static_cast<std::size_t>(index)) = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return points.at(static_cast<std::size_t>(index));
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    points.assign(positions.begin(), positions.end());
}

void LineRenderer::Submit(gfx::Batcher& batcher, const gfx::View& view) {
    if (points.size() < 2 || width <= 0 || color.a <= 0)
        return;
    const glm::vec3 facing = view.forward();
    const std::uint32_t packed = gfx::PackPremultiplied(color);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const glm::vec3 a = points[i - 1];
        const glm::vec3 b = points[i];
        const glm::vec3 side = glm::cross(b - a, facing);
        const float length = glm::length(side);
        if (length <= 0)
            continue;
        const glm::vec3 half = side / length * (width / 2);
        gfx::Vertex* v = batcher.Add(drawState(), drawOrder(view), 1);
        const glm::vec3 corners[4] = {a - half, b - half, b + half, a + half};
        const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
            v[k] = {corners[k], uvs[k], packed};
    }
}

}  // namespace engine
