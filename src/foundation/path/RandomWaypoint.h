#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Tavik::Waypoints {

/// Makes a mover aim, on every visit, at a fresh random point inside an ellipse around this
/// waypoint: half axes `radiusX` and `radiusY` in world units, turned by `rotation` degrees about
/// the view axis.
class RandomWaypoint : public engine::Component {
public:
    static constexpr int ELLIPSE_RESOLUTION = 25;

    float radiusX = 0;
    float radiusY = 0;
    float rotation = 0;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("radiusX", radiusX)("radiusY", radiusY)("rotation", rotation);
    }

    /// A point drawn uniformly inside the ellipse, from the engine's shared random.
    glm::vec3 GenerateRandomPoint() const;
    /// The outline: ELLIPSE_RESOLUTION + 1 points, the last repeating the first.
    std::vector<glm::vec3> GetEllipsePoints() const;
    /// Fills `points` with the outline, resizing it to ELLIPSE_RESOLUTION + 1.
    void UpdateEllipsePoints(std::vector<glm::vec3>& points) const;

private:
    glm::vec3 Place(float x, float y) const;
};

}  // namespace Tavik::Waypoints
