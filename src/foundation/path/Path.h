#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Tavik::Waypoints {

class WaypointsMover;

/// Waypoints laid out in a scene and joined by straight segments or cubic Bezier curves, open or
/// closed into a ring. Several movers may share a path: it keeps, for each, the points the mover
/// aimed at (a random waypoint gives each visit its own) and the polyline of the part the mover
/// is travelling.
///
/// A path needs at least two waypoints, and neighbouring waypoints must not coincide.
class Path : public engine::Component {
public:
    /// Per waypoint, its first curve handle in the waypoint's local space; a missing entry is the
    /// waypoint itself.
    std::vector<glm::vec3> bezierPoints;
    std::vector<engine::Ref<engine::Object>> waypoints;
    bool isCurved = false;
    /// Straight lines standing for each curve segment.
    int linesCount = 25;
    /// Of the editor's drawing.
    engine::Color color = engine::Color::White();
    bool isClosed = false;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("bezierPoints", bezierPoints)("waypoints", waypoints)("isCurved", isCurved)("linesCount", linesCount)(
            "color", color)("isClosed", isClosed);
    }

    int waypointsCount() const { return static_cast<int>(waypoints.size()); }
    /// The index of `waypoint`, or 0 when it is not one of this path's (or none).
    int GetIndex(const engine::Object* waypoint) const;
    bool HasDelay(int i) const;
    /// Seconds of game time; 0 without a delay.
    float GetDelay(int i) const;

    /// Waypoint i's first handle in world space.
    glm::vec3 GetHandle1(int i) const;
    /// The first handle mirrored through the waypoint.
    glm::vec3 GetHandle2(int i) const;
    void SetHandle1(int i, const glm::vec3& position);
    /// The handles moved with the point the mover aimed at, so the curve keeps its shape around a
    /// random point.
    glm::vec3 GetHandle1(const WaypointsMover& mover, int i) const;
    glm::vec3 GetHandle2(const WaypointsMover& mover, int i) const;

    /// Picks the point the mover aims at for waypoint i: its position, or a fresh random point of
    /// its ellipse. Kept for the mover until the next capture of i.
    glm::vec3 CapturePosition(const WaypointsMover& mover, int i);
    /// The point the mover last aimed at for waypoint i; the waypoint's position before any.
    glm::vec3 CapturedPosition(const WaypointsMover& mover, int i) const;
    /// Captures `toIndex` and makes the polyline of the part from `fromIndex` the mover's current
    /// one; also forgets movers that have been destroyed.
    void StartNextPart(const WaypointsMover& mover, int fromIndex, int toIndex, bool isForwardDirection);
    /// The length of that part as it would be built now.
    float GetLength(const WaypointsMover& mover, int fromIndex, int toIndex, bool isForwardDirection) const;
    /// The point at a fraction (0 to 1) of the mover's current part. On a curve the walk starts
    /// 0.001 of the part behind the fraction, so 1 stays inside the last segment. A mover without
    /// a part, or a fraction past the end, throws `std::runtime_error`.
    glm::vec3 GetPoint(const WaypointsMover& mover, float time) const;
    /// The whole path as one polyline, for drawing.
    std::vector<glm::vec3> GetPoints() const;
    void ClearDestroyedMovers();

private:
    glm::vec3 Position(int i) const;
    std::vector<glm::vec3> PartLines(const WaypointsMover& mover, int fromIndex, int toIndex,
                                     bool isForwardDirection) const;

    std::unordered_map<engine::Ref<WaypointsMover>, std::vector<glm::vec3>> moversParts;
    std::unordered_map<engine::Ref<WaypointsMover>, std::unordered_map<int, glm::vec3>> capturedPositions;
};

}  // namespace Tavik::Waypoints
