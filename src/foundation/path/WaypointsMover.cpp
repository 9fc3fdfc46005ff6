/*
 * Drives an object along a path by time: each part gets a start time and a duration, and the
 * elapsed share picks the point. OnUpdate moves the object until a part is over, then starts
 * OnWaypointReached, which waits out a delay, picks the next waypoint and sets up the next part.
 * Time left over from one part is carried into the next through `nextPartTime`. `runNumber` ties a
 * waiting routine to its run, so Run can replace a run at any moment.
 */
#include "foundation/path/WaypointsMover.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Tavik::Waypoints {

namespace {

glm::vec3 Unit(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : glm::vec3(0);
}

// Zero counts as positive.
float SignOf(float v) {
    return v < 0 ? -1.0f : 1.0f;
}

}  // namespace

void WaypointsMover::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("pathData", pathData)("path", path)("startWaypoint", startWaypoint)("loopType", loopType)(
        "destroyWhenFinished", destroyWhenFinished)("alignToDirection", alignToDirection)(
        "rotationOffset", rotationOffset)("useFlipX", useFlipX)("useFlipY", useFlipY)("speed", currentSpeed);
}

double WaypointsMover::Now() const {
    return engine::Time::time();
}

void WaypointsMover::OnCreated() {
    const glm::vec3 scale = object().localScale();
    // Read before Run, because UpdateFlips takes this scale as the one that faces along the
    // positive axes.
    startScale = {scale.x, scale.y};
    isForwardDirection = true;
    if (path)
        Run();
    else
        running = false;
}

void WaypointsMover::Go(Path& target, int startWaypointIndex) {
    path = &target;
    startWaypoint = target.waypoints.at(static_cast<std::size_t>(startWaypointIndex));
    Run();
}

void WaypointsMover::Go(Path& target, engine::Object* start) {
    Go(target, target.GetIndex(start));
}

void WaypointsMover::Run() {
    // Raised first, so that a routine still waiting from the earlier run finds another number and
    // ends.
    ++runNumber;
    isPaused = false;
    isForwardDirection = true;
    passedWaypointsCount = 0;
    nextPartTime = 0;
    Path* p = path.TryGet();
    if (!p || p->waypointsCount() < 2) {
        StopRunning();
        if (p && p->waypointsCount() == 1)
            object().setPosition(p->CapturePosition(*this, 0));
        return;
    }
    StartRunning();
    targetIndex = p->GetIndex(startWaypoint.TryGet());
    previousTarget = targetIndex;
    object().setPosition(p->CapturePosition(*this, targetIndex));
    // The start counts as a waypoint just reached, so a delay on it is waited out before the first
    // part.
    StartRoutine(OnWaypointReached(runNumber));
}

void WaypointsMover::setSpeed(float speed) {
    // Written as `!(speed > 0)` so that NaN is refused as well.
    if (!(speed > 0) || !std::isfinite(speed))
        throw std::invalid_argument("A mover's speed must be positive");
    // The part's elapsed time counts up to the pause, if there is one.
    const double now = isPaused ? pauseTime : Now();
    // From speed 2 to 4 the ratio is 0.5: a part of 10 seconds with 4 elapsed becomes one of 5
    // with 2 elapsed, still 40 percent done.
    const double ratio = static_cast<double>(currentSpeed) / speed;
    const double elapsed = now - pathPartStartTime;
    pathPartAllTime *= ratio;
    pathPartStartTime = now - elapsed * ratio;
    currentSpeed = speed;
}

void WaypointsMover::Pause() {
    if (isPaused)
        return;
    pauseTime = Now();
    isPaused = true;
    OnPause();
}

void WaypointsMover::Resume() {
    if (!isPaused)
        return;
    isPaused = false;
    // A part started at 1, paused at 5 and resumed at 8 now starts at 4, so its elapsed time is
    // still 4.
    pathPartStartTime += Now() - pauseTime;
    OnResume();
}

bool WaypointsMover::IsAtLastWaypoint() const {
    const Path* p = path.TryGet();
    return p && !p->isClosed && targetIndex == p->waypointsCount() - 1;
}

void WaypointsMover::SetRotationAngle(float angle) {
    object().setRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
}

void WaypointsMover::UpdatePoint(const glm::vec3& point) {
    object().setPosition(point);
}

void WaypointsMover::OnUpdate() {
    if (!running || isPaused || !path)
        return;
    // Movement comes first because it sets the heading that the other two steps use.
    UpdateMovement();
    AlignToDirection();
    UpdateFlips();
}

void WaypointsMover::UpdateMovement() {
    if (!path)
        return;
    const double elapsed = Now() - pathPartStartTime;
    if (pathPartAllTime <= 0) {
        // A part of no length is over as soon as time has passed; it carries no overshoot, so a
        // row of them takes a frame each instead of looping within one.
        UpdatePointAt(1);
        if (elapsed > 0) {
            nextPartTime = 0;
            StartRoutine(OnWaypointReached(runNumber));
        }
        return;
    }
    const double t = elapsed / pathPartAllTime;
    if (t > 1) {
        UpdatePointAt(1);
        // For a part of 2 seconds with 2.5 elapsed, t is 1.25 and 0.5 seconds carry over.
        nextPartTime = (t - 1) * pathPartAllTime;
        StartRoutine(OnWaypointReached(runNumber));
    } else {
        UpdatePointAt(static_cast<float>(t));
    }
}

void WaypointsMover::UpdatePointAt(float t) {
    const glm::vec3 point = path->GetPoint(*this, t);
    // Taken before the object moves, since afterwards the difference would be lost. A step that
    // goes nowhere gives a zero heading, which changes neither rotation nor flips.
    heading = Unit(point - object().position());
    UpdatePoint(point);
}

void WaypointsMover::AlignToDirection() {
    const glm::vec2 flat(heading.x, heading.y);
    if (!alignToDirection || glm::length(flat) <= 0)
        return;
    const float cosine = std::clamp(glm::dot(glm::vec2(1, 0), glm::normalize(flat)), -1.0f, 1.0f);
    float angle = glm::degrees(std::acos(cosine));
    // The arc cosine yields only 0 to 180, so the sign comes from y: a heading of (0, -1) gives
    // 90, turned into -90.
    if (!(heading.y > 0))
        angle = -angle;
    SetRotationAngle(angle + rotationOffset);
}

void WaypointsMover::UpdateFlips() {
    glm::vec3 scale = object().localScale();
    bool changed = false;
    // With a start scale of 1, heading left makes the product negative and flips the scale to -1;
    // the next step left gives a positive product and keeps it. An object created with a negative
    // scale keeps that scale when heading right.
    if (useFlipX && scale.x * heading.x * SignOf(startScale.x) < 0) {
        scale.x = -scale.x;
        changed = true;
    }
    if (useFlipY && scale.y * heading.y * SignOf(startScale.y) < 0) {
        scale.y = -scale.y;
        changed = true;
    }
    if (changed)
        object().setLocalScale(scale);
}

void WaypointsMover::Finish(Path& p) {
    // The run rests on the waypoint it reached.
    object().setPosition(p.CapturedPosition(*this, targetIndex));
    // Stopped before the listeners are told, so they see a mover at rest, and destroyed only after
    // they have run.
    StopRunning();
    onFinished.Dispatch(*this);
    if (destroyWhenFinished)
        engine::Destroy(object());
}

bool WaypointsMover::TakeNextWaypoint(Path& p) {
    switch (loopType) {
        case LoopType::Once:
            // A closed path ends on waypoint 0, wherever the run began. The passed count keeps a
            // run that starts there from ending at once.
            if ((p.isClosed && targetIndex == 0 && passedWaypointsCount > 0) || IsAtLastWaypoint()) {
                Finish(p);
                return false;
            }
            break;
        case LoopType::Loop:
            if (IsAtLastWaypoint())
                object().setPosition(p.CapturePosition(*this, 0));
            break;
        case LoopType::PingPong:
            // An open path of three visits 0, 1, 2, 1, 0. A closed one has no last waypoint, so it
            // turns at waypoint 0 after each full lap.
            if (targetIndex != 0) {
                if (IsAtLastWaypoint() && isForwardDirection)
                    isForwardDirection = false;
            } else if (!isForwardDirection) {
                isForwardDirection = true;
            } else if (passedWaypointsCount > 0 || IsAtLastWaypoint()) {
                isForwardDirection = false;
            }
            break;
    }
    MoveTargetIndexToNext(p);
    return true;
}

void WaypointsMover::MoveTargetIndexToNext(const Path& p) {
    const int count = p.waypointsCount();
    previousTarget = targetIndex;
    // Adding `count` keeps the sum from going negative: from 0 backwards with four waypoints, (0 -
    // 1 + 4) % 4 = 3.
    targetIndex = (targetIndex + (isForwardDirection ? 1 : -1) + count) % count;
    ++passedWaypointsCount;
}

// `run` is the number the routine was started with. After the wait both it and the path are
// checked again, as either may have changed meanwhile.
engine::Routine WaypointsMover::OnWaypointReached(int run) {
    Path* p = path.TryGet();
    if (!p)
        co_return;
    if (p->HasDelay(targetIndex)) {
        StopRunning();
        co_await engine::Seconds(p->GetDelay(targetIndex));
        if (run != runNumber || !(p = path.TryGet()))
            co_return;
        // The time past the waypoint was spent standing on it; it does not count again.
        nextPartTime = 0;
        StartRunning();
    }
    if (!TakeNextWaypoint(*p))
        co_return;
    if (!p->isClosed && loopType == LoopType::Loop && targetIndex == 0) {
        // The way back from the last waypoint to the first is not travelled: the mover stands on
        // the first already and goes on from there in this frame, its overshoot carried along.
        StartRoutine(OnWaypointReached(run));
        co_return;
    }
    // Must precede GetLength and UpdateMovement: it captures the target and stores the polyline
    // that GetPoint reads.
    p->StartNextPart(*this, previousTarget, targetIndex, isForwardDirection);
    pathPartAllTime = p->GetLength(*this, previousTarget, targetIndex, isForwardDirection) / currentSpeed;
    // Dating the start back by the overshoot puts the mover that far into the new part.
    pathPartStartTime = Now() - nextPartTime;
    nextPartTime = 0;
    UpdateMovement();
    // On the first part hardly any time has passed, so the heading may still be zero. Looking 0.01
    // ahead lets the object face its way from the start.
    if (passedWaypointsCount == 1 && alignToDirection && run == runNumber) {
        heading = Unit(p->GetPoint(*this, 0.01f) - object().position());
        AlignToDirection();
    }
}

}  // namespace Tavik::Waypoints
