/*
 * Answers where a mover is on its way between two waypoints, and edits and outlines the path
 * itself. Two maps keyed by mover hold the shared state: the points aimed at and the polyline
 * being travelled. StartNextPart fills both for a new part; GetPoint then reads the stored
 * polyline, so it must come after. GetPoints leaves the maps alone and works from the waypoints'
 * own positions.
 */
#include "foundation/path/Path.h"

#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "foundation/path/BezierApproximation.h"
#include "foundation/path/DelayWaypoint.h"
#include "foundation/path/RandomWaypoint.h"
#include "foundation/path/WaypointsMover.h"

namespace Tavik::Waypoints {

namespace {

/// Movers are kept by handle, so that a destroyed one can be told apart and dropped.
engine::Ref<WaypointsMover> Key(const WaypointsMover& mover) {
    return engine::Ref<WaypointsMover>(const_cast<WaypointsMover*>(&mover));
}

// A zero vector comes back as zero; dividing by its length would give NaN.
glm::vec3 Unit(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : glm::vec3(0);
}

}  // namespace

// A negative index turns into a huge unsigned one, so `at` throws `std::out_of_range` for it too.
glm::vec3 Path::Position(int i) const {
    return waypoints.at(static_cast<std::size_t>(i))->position();
}

// If a waypoint is listed twice, the lower index wins. A result of 0 does not prove that the
// waypoint was found.
int Path::GetIndex(const engine::Object* waypoint) const {
    if (!waypoint)
        return 0;
    for (std::size_t i = 0; i < waypoints.size(); ++i)
        if (waypoints[i].TryGet() == waypoint)
            return static_cast<int>(i);
    return 0;
}

// Tells whether the component is there, whatever its duration: a delay of 0 seconds still counts.
bool Path::HasDelay(int i) const {
    return waypoints.at(static_cast<std::size_t>(i))->GetComponent<DelayWaypoint>() != nullptr;
}

float Path::GetDelay(int i) const {
    const auto* delay = waypoints.at(static_cast<std::size_t>(i))->GetComponent<DelayWaypoint>();
    return delay ? delay->duration : 0.0f;
}

glm::vec3 Path::GetHandle1(int i) const {
    const auto index = static_cast<std::size_t>(i);
    const glm::vec3 local = index < bezierPoints.size() ? bezierPoints[index] : glm::vec3(0);
    return waypoints.at(index)->TransformPoint(local);
}

// For a waypoint at x = 3 with its first handle at 5, this gives 2 * 3 - 5 = 1. The two handles
// lie on one line through the waypoint, so the curve passes it without a corner.
glm::vec3 Path::GetHandle2(int i) const {
    return 2.0f * Position(i) - GetHandle1(i);
}

void Path::SetHandle1(int i, const glm::vec3& position) {
    const auto index = static_cast<std::size_t>(i);
    // Done before the list grows, so that an index out of range throws and leaves `bezierPoints`
    // as it was.
    const glm::vec3 local = waypoints.at(index)->InverseTransformPoint(position);
    if (bezierPoints.size() <= index)
        bezierPoints.resize(index + 1, glm::vec3(0));
    bezierPoints[index] = local;
}

// Looks up with `find` at both levels, so asking about an unknown mover or waypoint adds no entry.
glm::vec3 Path::CapturedPosition(const WaypointsMover& mover, int i) const {
    const auto m = capturedPositions.find(Key(mover));
    if (m != capturedPositions.end())
        if (const auto p = m->second.find(i); p != m->second.end())
            return p->second;
    return Position(i);
}

// A waypoint at (2, 0) whose captured point is (3, 1) shifts a handle at (4, 0) to (5, 1).
glm::vec3 Path::GetHandle1(const WaypointsMover& mover, int i) const {
    return GetHandle1(i) + (CapturedPosition(mover, i) - Position(i));
}

glm::vec3 Path::GetHandle2(const WaypointsMover& mover, int i) const {
    return GetHandle2(i) + (CapturedPosition(mover, i) - Position(i));
}

// Each call on a random waypoint draws anew and replaces the stored point. Code that needs the
// point already aimed at must use CapturedPosition instead.
glm::vec3 Path::CapturePosition(const WaypointsMover& mover, int i) {
    const auto* random = waypoints.at(static_cast<std::size_t>(i))->GetComponent<RandomWaypoint>();
    const glm::vec3 point = random ? random->GenerateRandomPoint() : Position(i);
    capturedPositions[Key(mover)][i] = point;
    return point;
}

// Captures nothing itself, so repeated calls give the same line while the path and the captured
// points stay unchanged.
std::vector<glm::vec3> Path::PartLines(const WaypointsMover& mover, int fromIndex, int toIndex,
                                       bool isForwardDirection) const {
    const glm::vec3 from = CapturedPosition(mover, fromIndex);
    const glm::vec3 to = CapturedPosition(mover, toIndex);
    if (!isCurved)
        return {from, to};
    // Backwards the handles swap sides: the same curve, run the other way.
    const glm::vec3 a = isForwardDirection ? GetHandle1(mover, fromIndex) : GetHandle2(mover, fromIndex);
    // Forwards a part leaves by the first handle and arrives by the second. From waypoint 2 back
    // to 1 it leaves 2 by its second handle and reaches 1 by its first.
    const glm::vec3 b = isForwardDirection ? GetHandle2(mover, toIndex) : GetHandle1(mover, toIndex);
    return BezierApproximation::GetLines(from, a, to, b, linesCount);
}

// The target is captured first because PartLines reads that point. `fromIndex` is not captured
// again: the part has to begin at the point the mover arrived at, not at a new random one.
void Path::StartNextPart(const WaypointsMover& mover, int fromIndex, int toIndex, bool isForwardDirection) {
    CapturePosition(mover, toIndex);
    moversParts[Key(mover)] = PartLines(mover, fromIndex, toIndex, isForwardDirection);
    ClearDestroyedMovers();
}

// Rebuilds the part from the captured points, so call it after StartNextPart; earlier it would
// measure towards the target's previous point.
float Path::GetLength(const WaypointsMover& mover, int fromIndex, int toIndex, bool isForwardDirection) const {
    return BezierApproximation::GetLength(PartLines(mover, fromIndex, toIndex, isForwardDirection));
}

glm::vec3 Path::GetPoint(const WaypointsMover& mover, float time) const {
    const auto it = moversParts.find(Key(mover));
    if (it == moversParts.end() || it->second.size() < 2)
        throw std::runtime_error("Get point error: the mover has no part of this path");
    const std::vector<glm::vec3>& lines = it->second;
    if (!isCurved)
        return lines[0] + Unit(lines[1] - lines[0]) * time * glm::distance(lines[0], lines[1]);
    // For segments of 4, 3 and 3 and a time of 0.5, this is 0.499 * 10 = 4.99. The walk uses up
    // the first segment and stops 0.99 into the second.
    float remained = (time - 0.001f) * BezierApproximation::GetLength(lines);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const float segment = glm::distance(lines[i - 1], lines[i]);
        if (segment < remained) {
            remained -= segment;
            continue;
        }
        return lines[i - 1] + Unit(lines[i] - lines[i - 1]) * remained;
    }
    throw std::runtime_error(fmt::format("Get point error for time:{}, remainedLength: {}", time, remained));
}

std::vector<glm::vec3> Path::GetPoints() const {
    std::vector<glm::vec3> points;
    const int count = waypointsCount();
    if (!isCurved) {
        for (int i = 0; i < count; ++i)
            points.push_back(Position(i));
        if (isClosed && count > 0)
            points.push_back(Position(0));
        return points;
    }
    // An open path has one segment fewer than waypoints; a closed one adds the segment back to
    // waypoint 0, which `% count` selects. With no waypoints the loop does not run, so nothing is
    // divided by zero.
    const int segments = isClosed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        const int next = (i + 1) % count;
        const auto curve =
            BezierApproximation::GetLines(Position(i), GetHandle1(i), Position(next), GetHandle2(next), linesCount);
        if (!points.empty())
            points.pop_back();  // the shared waypoint appears once
        // Three waypoints on an open path with 25 lines each give 26 points, then 25 + 26 = 51.
        points.insert(points.end(), curve.begin(), curve.end());
    }
    return points;
}

void Path::ClearDestroyedMovers() {
    std::erase_if(moversParts, [](const auto& entry) { return !entry.first; });
    std::erase_if(capturedPositions, [](const auto& entry) { return !entry.first; });
}

}  // namespace Tavik::Waypoints
