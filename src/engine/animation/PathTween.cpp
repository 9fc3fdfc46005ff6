/*
 * Turns eased progress into a position, and if asked a facing, on a path measured by arc length.
 * Startup fixes the path from where the object stands at that moment and fills `sampleLength`, the
 * running length at evenly spaced curve parameters. ApplyEased then asks PointAt, where Locate
 * turns a share of the length into a section and parameter, and SectionPoint turns those into a
 * position. Until Startup has run, the path is empty and PointAt gives the zero vector.
 */
#include "engine/animation/PathTween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {

// `resolution` is kept at 1 or more because Startup and Locate divide by it.
PathTween::PathTween(Object& target, std::vector<glm::vec3> waypoints, float duration, PathType pathType,
                     PathMode pathMode, int samples)
    : Tween(duration),
      object(&target),
      given(std::move(waypoints)),
      type(pathType),
      mode(pathMode),
      resolution(std::max(1, samples)) {
    if (given.empty())
        throw std::invalid_argument("a path needs at least one waypoint");
    if (type == PathType::CubicBezier && given.size() % 3 != 0)
        throw std::invalid_argument("a Bezier path takes its waypoints in threes: control, control, end");
    SetTarget(target);
}

PathTween& PathTween::SetLookAt(const glm::vec3& point) {
    lookAt = point;
    return *this;
}

PathTween& PathTween::OnWaypointChange(Callback<int> callback) {
    onWaypoint = std::move(callback);
    return *this;
}

// Six Bezier waypoints plus the start make 7 points, so (7 - 1) / 3 = 2 sections; as Catmull-Rom
// the same 7 points make 6.
std::size_t PathTween::sections() const {
    if (path.size() < 2)
        return 0;
    return type == PathType::CubicBezier ? (path.size() - 1) / 3 : path.size() - 1;
}

// Needs `i` below sections(), as the cases read past path[i]. On curves `t` is not proportional to
// distance, which is why PointAt goes through Locate first.
glm::vec3 PathTween::SectionPoint(std::size_t i, float t) const {
    switch (type) {
        case PathType::Linear: return path[i] + (path[i + 1] - path[i]) * t;
        case PathType::CatmullRom: {
            // The first and last sections lack an outer neighbour, so the end point is used twice;
            // the curve still meets p1 at t = 0 and p2 at t = 1.
            const glm::vec3& p0 = path[i == 0 ? 0 : i - 1];
            const glm::vec3& p1 = path[i];
            const glm::vec3& p2 = path[i + 1];
            const glm::vec3& p3 = path[std::min(i + 2, path.size() - 1)];
            const float t2 = t * t;
            const float t3 = t2 * t;
            return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                           (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
        }
        case PathType::CubicBezier: {
            const glm::vec3& a = path[3 * i];
            const glm::vec3& c1 = path[3 * i + 1];
            const glm::vec3& c2 = path[3 * i + 2];
            const glm::vec3& b = path[3 * i + 3];
            const float u = 1 - t;
            return u * u * u * a + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * b;
        }
    }
    return path[i];
}

void PathTween::Startup() {
    const glm::vec3 start = object->position();
    path.clear();
    path.reserve(given.size() + 1);
    path.push_back(start);
    for (std::size_t i = 0; i < given.size(); ++i) {
        // A Bezier path keeps even a coinciding first point: it is a control point, and dropping
        // it would break the grouping in threes.
        if (i == 0 && type != PathType::CubicBezier && glm::length(given[0] - start) < 1e-5f)
            continue;
        path.push_back(given[i]);
    }
    const std::size_t n = sections();
    // One sample measures a straight section exactly; a curve's length is the sum of its chords.
    const int perSection = type == PathType::Linear ? 1 : resolution;
    sampleLength.assign(n * static_cast<std::size_t>(perSection) + 1, 0.0f);
    glm::vec3 previous = start;
    std::size_t k = 1;
    for (std::size_t s = 0; s < n; ++s) {
        for (int j = 1; j <= perSection; ++j, ++k) {
            const glm::vec3 p = SectionPoint(s, static_cast<float>(j) / static_cast<float>(perSection));
            sampleLength[k] = sampleLength[k - 1] + glm::length(p - previous);
            previous = p;
        }
    }
    totalLength = sampleLength.back();
}

// Example: two straight sections with table 0, 3, 4 and fraction 0.5 give distance 2, which lies
// 2/3 into the first entry's span: section 0, t = 0.667.
void PathTween::Locate(float fraction, std::size_t& section, float& t) const {
    const std::size_t n = sections();
    if (n == 0) {
        section = 0;
        t = 0;
        return;
    }
    const int perSection = type == PathType::Linear ? 1 : resolution;
    float u;  // in samples from the start
    // With all points in one place there is no length to divide by, so the fraction is spread over
    // the samples instead.
    if (totalLength <= 0) {
        u = fraction * static_cast<float>(sampleLength.size() - 1);
    } else {
        const float distance = fraction * totalLength;
        // Searching from the second entry keeps `j` at 1 or more, so the entry before it exists.
        auto it = std::lower_bound(sampleLength.begin() + 1, sampleLength.end(), distance);
        if (it == sampleLength.end())
            it = sampleLength.end() - 1;
        const std::size_t j = static_cast<std::size_t>(it - sampleLength.begin());
        const float a = sampleLength[j - 1];
        const float b = sampleLength[j];
        const float local = b > a ? (distance - a) / (b - a) : 1.0f;
        u = static_cast<float>(j - 1) + local;
    }
    const float su = u / static_cast<float>(perSection);
    // At fraction 1 `su` equals n; the cap gives the last section with t = 1 instead of an index
    // past the end.
    section = std::min(static_cast<std::size_t>(std::max(0.0f, std::floor(su))), n - 1);
    t = std::clamp(su - static_cast<float>(section), 0.0f, 1.0f);
}

glm::vec3 PathTween::PointAt(float fraction) const {
    if (path.empty())
        return {};
    if (sections() == 0)
        return path.front();
    std::size_t section;
    float t;
    Locate(std::clamp(fraction, 0.0f, 1.0f), section, t);
    return SectionPoint(section, t);
}

void PathTween::ApplyEased(float eased, int) {
    // An ease that overshoots is held at the ends of the path.
    const float fraction = std::clamp(eased, 0.0f, 1.0f);
    const glm::vec3 p = PointAt(fraction);
    object->setPosition(p);

    if (mode != PathMode::Ignore) {
        glm::vec3 from = p;
        glm::vec3 to;
        if (lookAt) {
            to = *lookAt;
        } else if (fraction + lookAhead <= 1) {
            to = PointAt(fraction + lookAhead);
        } else {
            // Too near the end to look ahead, so the direction comes from just behind: at 0.995 it
            // runs from 0.985 to 0.995.
            from = PointAt(std::max(0.0f, fraction - lookAhead));
            to = p;
        }
        const glm::vec3 dir = to - from;
        // Without a usable direction the object keeps its last rotation.
        if (glm::length(dir) > 1e-6f) {
            if (mode == PathMode::Full3D)
                object->LookAt(object->position() + dir);
            else
                object->setRotation(glm::angleAxis(std::atan2(dir.y, dir.x), glm::vec3(0, 0, 1)));
        }
    }

    std::size_t section = 0;
    float t = 0;
    if (sections() > 0)
        Locate(fraction, section, t);
    // A section begins at the waypoint of its index (a Bezier path counts its ends only).
    const int waypoint = static_cast<int>(fraction >= 1 ? sections() : section);
    // The index counts path points, not those given: 1 is the first given waypoint, or the second
    // if the first was dropped in Startup. A step over several waypoints reports just the one it
    // ends at.
    if (waypoint != lastWaypoint) {
        lastWaypoint = waypoint;
        onWaypoint(waypoint);
    }
}

}  // namespace engine
