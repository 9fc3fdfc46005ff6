#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Tween.h"

namespace engine {

class Object;

/// How a path passes through its waypoints.
enum class PathType {
    Linear = 0,      ///< straight lines
    CatmullRom = 1,  ///< a smooth curve through every waypoint
    /// Cubic Bezier: the waypoints come in threes, (first control, second control, end), each
    /// three making one section from where the last one ended.
    CubicBezier = 2,
};

/// Whether and how a path turns its object.
enum class PathMode {
    Ignore = 0,          ///< the rotation is left alone
    Full3D = 1,          ///< the forward (+z) axis faces along the path
    Sidescroller2D = 2,  ///< a turn about z only, the right (+x) axis facing along the path
};

/// Moves an object along waypoints in world space at an even speed. The path begins where the object stands
/// when the tween starts; a first waypoint at that very point is not counted twice.
class PathTween final : public Tween {
public:
    PathTween(Object& object, std::vector<glm::vec3> waypoints, float duration, PathType type, PathMode mode,
              int resolution);

    /// With a mode other than `Ignore`: faces this point instead of along the path. It may be
    /// changed while the tween runs (a waypoint callback may move it on).
    PathTween& SetLookAt(const glm::vec3& point);
    /// Runs with the index of the waypoint last passed each time that changes, 0 being the
    /// start; the first call comes at the start.
    PathTween& OnWaypointChange(Callback<int> callback);

    /// The path's points, the start included (known once the tween has started).
    const std::vector<glm::vec3>& points() const { return path; }
    /// The point at a fraction of the path's length (0..1).
    glm::vec3 PointAt(float fraction) const;
    float length() const { return totalLength; }

private:
    void Startup() override;
    void ApplyEased(float eased, int loop) override;
    glm::vec3 SectionPoint(std::size_t section, float t) const;
    std::size_t sections() const;
    /// Section index and parameter at a fraction of the length.
    void Locate(float fraction, std::size_t& section, float& t) const;

    Object* object;
    std::vector<glm::vec3> given;
    std::vector<glm::vec3> path;
    PathType type;
    PathMode mode;
    int resolution;
    static constexpr float lookAhead = 0.01f;  // of the whole path, for the facing direction
    std::optional<glm::vec3> lookAt;
    Callback<int> onWaypoint;
    int lastWaypoint = -1;
    // Even-speed table: `resolution` samples a section, cumulative length at each.
    std::vector<float> sampleLength;
    float totalLength = 0;
};

}  // namespace engine
