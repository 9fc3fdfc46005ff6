#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace Tavik::Waypoints {

/// A path as an editor records it on a mover. Only `color` and `drawPoints` are read, for the
/// editor's drawing of the mover.
struct PathData {
    std::vector<glm::vec3> waypoints;
    std::vector<float> delayPoints;
    /// 1 where the waypoint is a random one.
    std::vector<int> randomPoints;
    bool isClosed = false;
    bool isCurved = false;
    int linesCount = 25;
    std::vector<glm::vec3> bezierPoints;
    engine::Color color = engine::Color::White();
    std::vector<glm::vec3> drawPoints;

    void Describe(engine::Fields& fields) {
        fields("waypoints", waypoints)("delayPoints", delayPoints)("randomPoints", randomPoints)("isClosed", isClosed)(
            "isCurved", isCurved)("linesCount", linesCount)("bezierPoints", bezierPoints)("color", color)("drawPoints",
                                                                                                          drawPoints);
    }
};

}  // namespace Tavik::Waypoints
