#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/graphics/Renderer.h"

namespace engine {

/// Draws a polyline through world points as a band of even width, one quad a segment, facing the
/// camera. Segments of no length draw nothing; corners are not joined.
class LineRenderer : public Renderer {
public:
    /// In world units.
    float width = 0.1f;
    Color color = Color::White();

    void Describe(Fields& fields) override;

    int positionCount() const { return static_cast<int>(points.size()); }
    /// New points are at the origin.
    void setPositionCount(int count);
    /// Out of range throws `std::out_of_range`.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    /// Replaces every point.
    void SetPositions(std::span<const glm::vec3> positions);
    const std::vector<glm::vec3>& positions() const { return points; }

    void Submit(gfx::Batcher& batcher, const gfx::View& view) override;

private:
    std::vector<glm::vec3> points;
};

}  // namespace engine
