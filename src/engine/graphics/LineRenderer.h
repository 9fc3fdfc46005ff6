#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/graphics/Renderer.h"

namespace engine {

namespace gfx {
struct View;

/// Working lists of `DrawLineBand`, kept by the caller so that a steady line allocates nothing.
struct LineScratch {
    std::vector<float> along;
    std::vector<glm::vec3> sides;
    std::vector<glm::vec3> offsets;
};

}  // namespace gfx

/// Draws a line through its points as a flat band that faces the camera: `startWidth` wide at the
/// first point and `endWidth` at the last, its colour going from `startColor` to `endColor`, both
/// shared out by distance along the line. Corners are mitred, so the band keeps its width round
/// them (very sharp corners are cut short at twice the width). With `loop` the last point joins
/// back to the first. Points are in world space, or with `useWorldSpace` false in the object's
/// own space. Fewer than two points, or a line of no length, draw nothing.
class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;
    bool useWorldSpace = true;

    void Describe(Fields& fields) override;

    /// Sets both widths.
    void setWidth(float width) { startWidth = endWidth = width; }

    int positionCount() const { return static_cast<int>(points.size()); }
    /// Keeps the first points; new ones are at the origin.
    void setPositionCount(int count);
    /// Out-of-range indices are ignored (read as the origin).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    /// Replaces every point.
    void SetPositions(const std::vector<glm::vec3>& positions) { points = positions; }
    const std::vector<glm::vec3>& positions() const { return points; }

    void Submit(gfx::Batcher& batcher, const gfx::View& view) override;

private:
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> placed;  // kept from frame to frame
    gfx::LineScratch scratch;
};

namespace gfx {

/// Writes the band of a line through `points` (world space) into the batcher, one quad a
/// segment. The line renderer and the debug lines share it. `widths` and `colors` are taken at
/// the two ends and shared out by distance.
void DrawLineBand(Batcher& batcher, const DrawState& state, const DrawOrder& order, const View& view,
                  const std::vector<glm::vec3>& points, bool loop, float startWidth, float endWidth, Color startColor,
                  Color endColor, LineScratch& scratch);

}  // namespace gfx
}  // namespace engine
