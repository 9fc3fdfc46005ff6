#pragma once

#include <span>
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

/// Draws a line through its points as a flat band that faces the camera, `width` wide in its
/// `color`. Along the line the width goes from `startWidth` to `endWidth` times `width`, and the
/// colour from `startColor` to `endColor` times `color`, both shared out by distance. Corners are
/// mitred, so the band keeps its width round them (very sharp corners are cut short at twice the
/// width). With `loop` the last point joins back to the first. Points are in world space, or with
/// `useWorldSpace` false in the object's own space. Fewer than two points, a line of no length,
/// no width or no colour draw nothing.
class LineRenderer : public Renderer {
public:
    /// In world units.
    float width = 0.1f;
    Color color = Color::White();
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;
    bool useWorldSpace = true;

    void Describe(Fields& fields) override;

    int positionCount() const { return static_cast<int>(points.size()); }
    /// Out of range throws `std::out_of_range`.
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    /// Replaces every point.
    void SetPositions(std::span<const glm::vec3> positions) { points.assign(positions.begin(), positions.end()); }
    const std::vector<glm::vec3>& positions() const { return points; }

    void Submit(gfx::Batcher& batcher, const gfx::View& view) override;

private:
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> placed;  // kept from frame to frame
    gfx::LineScratch scratch;
};

namespace gfx {

/// Writes the band of a line through `points` (world space) into the batcher, one quad a
/// segment. `widths` and `colors` are taken at
/// the two ends and shared out by distance.
void DrawLineBand(Batcher& batcher, const DrawState& state, const DrawOrder& order, const View& view,
                  const std::vector<glm::vec3>& points, bool loop, float startWidth, float endWidth, Color startColor,
                  Color endColor, LineScratch& scratch);

}  // namespace gfx
}  // namespace engine
