/*
 * Samples a cubic Bezier segment into points and sums the straight distances between them. The
 * length is therefore that of the chords, which never exceeds the true curve length and nears it
 * as the count grows.
 */
#include "foundation/path/BezierApproximation.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace Tavik::Waypoints::BezierApproximation {

glm::vec3 GetPoint(const glm::vec3& point1, const glm::vec3& handle1, const glm::vec3& point2, const glm::vec3& handle2,
                   float t) {
    const float u = 1 - t;
    return u * u * u * point1 + 3 * u * u * t * handle1 + 3 * u * t * t * handle2 + t * t * t * point2;
}

std::vector<glm::vec3> GetLines(const glm::vec3& point1, const glm::vec3& handle1, const glm::vec3& point2,
                                const glm::vec3& handle2, int count) {
    // With a count of 4 the step is 0.25 and the loop adds 0.25, 0.5 and 0.75, five points with
    // both ends. Stopping half a step before 1 keeps rounding in the sum from adding or losing a
    // point.
    const float step = 1.0f / static_cast<float>(std::max(count, 1));
    std::vector<glm::vec3> lines{point1};
    // The parameter is summed step by step, and the last step is left to `point2` itself.
    for (float s = step; s < 1 - step / 2; s += step)
        lines.push_back(GetPoint(point1, handle1, point2, handle2, std::clamp(s, 0.0f, 1.0f)));
    lines.push_back(point2);
    return lines;
}

float GetLength(const std::vector<glm::vec3>& lines) {
    float length = 0;
    // Starting at 1 gives an empty or one-point list a length of 0.
    for (std::size_t i = 1; i < lines.size(); ++i)
        length += glm::distance(lines[i - 1], lines[i]);
    return length;
}

float GetLength(const glm::vec3& point1, const glm::vec3& handle1, const glm::vec3& point2, const glm::vec3& handle2,
                int linesCount) {
    return GetLength(GetLines(point1, handle1, point2, handle2, linesCount));
}

}  // namespace Tavik::Waypoints::BezierApproximation
