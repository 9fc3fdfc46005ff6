/*
 * Maps points of the unit circle or disc onto a turned ellipse around the waypoint. Random points
 * and the outline share Place, so both follow the same radii, rotation and position.
 */
#include "foundation/path/RandomWaypoint.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace Tavik::Waypoints {

// Scales, then turns, then moves; turning first would stretch along the world axes instead. With
// radii 2 and 1 and a rotation of 90, (1, 0) becomes (2, 0), then (0, 2) from the waypoint.
glm::vec3 RandomWaypoint::Place(float x, float y) const {
    const glm::quat turn = glm::angleAxis(glm::radians(rotation), glm::vec3(0, 0, 1));
    return turn * glm::vec3(x * radiusX, y * radiusY, 0) + object().position();
}

glm::vec3 RandomWaypoint::GenerateRandomPoint() const {
    // Uniform in the unit disc: the square root spreads the radius by area.
    engine::Random& random = engine::Random::Shared();
    const float r = std::sqrt(random.Value());
    const float angle = random.Value() * 2 * 3.14159265f;
    return Place(r * std::cos(angle), r * std::sin(angle));
}

std::vector<glm::vec3> RandomWaypoint::GetEllipsePoints() const {
    std::vector<glm::vec3> points;
    UpdateEllipsePoints(points);
    return points;
}

void RandomWaypoint::UpdateEllipsePoints(std::vector<glm::vec3>& points) const {
    points.resize(ELLIPSE_RESOLUTION + 1);
    for (int i = 0; i <= ELLIPSE_RESOLUTION; ++i) {
        const float angle = static_cast<float>(i) / ELLIPSE_RESOLUTION * 2 * 3.14159265f;
        points[static_cast<std::size_t>(i)] = Place(std::cos(angle), std::sin(angle));
    }
}

}  // namespace Tavik::Waypoints
