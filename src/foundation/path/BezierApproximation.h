#pragma once

#include <vector>

#include <glm/vec3.hpp>

/// Cubic Bezier segments and the polylines that stand for them.
namespace Tavik::Waypoints::BezierApproximation {

/// The point at `t` (0 to 1) of the curve from `point1` to `point2` with the two handles.
glm::vec3 GetPoint(const glm::vec3& point1, const glm::vec3& handle1, const glm::vec3& point2, const glm::vec3& handle2,
                   float t);
/// `count` + 1 points from `point1` to `point2` at even steps of the curve parameter (a count
/// below 1 counts as 1: the two ends).
std::vector<glm::vec3> GetLines(const glm::vec3& point1, const glm::vec3& handle1, const glm::vec3& point2,
                                const glm::vec3& handle2, int count);
/// The summed length of a polyline.
float GetLength(const std::vector<glm::vec3>& lines);
float GetLength(const glm::vec3& point1, const glm::vec3& handle1, const glm::vec3& point2, const glm::vec3& handle2,
                int linesCount);

}  // namespace Tavik::Waypoints::BezierApproximation
