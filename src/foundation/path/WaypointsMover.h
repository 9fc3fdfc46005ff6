#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/path/LoopType.h"
#include "foundation/path/Path.h"
#include "foundation/path/PathData.h"

namespace Tavik::Waypoints {

/// Moves its object along a `Path` at a constant speed in world units per second of game time:
/// from waypoint to waypoint, standing still at delay waypoints, aiming at a fresh point of each
/// random waypoint on every visit, and at the ends stopping, starting over or turning back as its
/// loop type says. It may turn to face where it goes and mirror its scale along x or y.
///
/// A mover created with a path starts at once; one without waits for `Go`. A path of fewer than
/// two waypoints puts the mover on its waypoint, if it has one, and does not run it.
class WaypointsMover : public engine::Component {
public:
    static constexpr float INITIAL_SPEED = 0.139139f;

    PathData pathData;
    engine::Ref<Path> path;
    /// The waypoint to start from; none: the first.
    engine::Ref<engine::Object> startWaypoint;
    LoopType loopType = LoopType::Loop;
    /// Destroy the object when a `Once` run ends.
    bool destroyWhenFinished = false;
    bool alignToDirection = false;
    /// Degrees added to the facing angle.
    float rotationOffset = 0;
    bool useFlipX = false;
    bool useFlipY = false;
    /// Raised when a `Once` run ends, after the mover has come to rest on the last waypoint.
    engine::Relay<WaypointsMover&> onFinished;

    void Describe(engine::Fields& fields) override;

    /// Follows `path` from the waypoint at `startWaypointIndex`; out of range throws
    /// `std::out_of_range`.
    void Go(Path& path, int startWaypointIndex = 0);
    /// From `startWaypoint`, or from the first waypoint when it is not one of the path's.
    void Go(Path& path, engine::Object* startWaypoint);
    /// Starts a fresh run on `path` from `startWaypoint`: any earlier run, a wait at a delay
    /// included, ends here.
    void Run();

    float speed() const { return currentSpeed; }
    /// Keeps the share of the current part already travelled: its elapsed and its remaining time
    /// both scale by old / new speed. A speed that is not positive and finite throws
    /// `std::invalid_argument`.
    void setSpeed(float speed);

    /// Freezes the mover where it stands; the part continues on `Resume`, as much later as the
    /// pause lasted. A wait at a delay waypoint goes on meanwhile.
    void Pause();
    void Resume();
    bool IsPaused() const { return isPaused; }
    bool IsAtFirstWaypoint() const { return targetIndex == 0; }
    /// Never on a closed path.
    bool IsAtLastWaypoint() const;

    bool isRunning() const { return running; }
    /// Unit direction of the last step (zero before the first).
    const glm::vec3& direction() const { return heading; }
    /// The waypoint just left and the one headed for.
    int previousTargetIndex() const { return previousTarget; }
    int currentTargetIndex() const { return targetIndex; }

protected:
    void Created() override { OnCreated(); }
    void Frame() override { OnFrame(); }

    virtual void OnCreated();
    virtual void OnFrame() { OnUpdate(); }
    virtual void StartRunning() { running = true; }
    virtual void StopRunning() { running = false; }
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// Turns the object to `angle` degrees about the view axis.
    virtual void SetRotationAngle(float angle);
    /// Puts the object at the world point.
    virtual void UpdatePoint(const glm::vec3& point);

    /// One step of travel, while running and not paused.
    void OnUpdate();

    glm::vec2 startScale{1, 1};

private:
    engine::Routine OnWaypointReached(int run);
    void UpdateMovement();
    void UpdatePointAt(float t);
    void AlignToDirection();
    void UpdateFlips();
    /// Picks the next waypoint by the loop type; false when a `Once` run has ended.
    bool TakeNextWaypoint(Path& path);
    void MoveTargetIndexToNext(const Path& path);
    void Finish(Path& path);
    double Now() const;

    float currentSpeed = INITIAL_SPEED;
    glm::vec3 heading{0};
    int previousTarget = 0;
    int targetIndex = 0;
    bool running = false;
    bool isForwardDirection = true;
    int passedWaypointsCount = 0;
    double pathPartStartTime = 0;
    double pathPartAllTime = 0;
    double nextPartTime = 0;
    bool isPaused = false;
    double pauseTime = 0;
    /// Counts runs, so that the arrival routine of an earlier run knows to stop.
    int runNumber = 0;
};

}  // namespace Tavik::Waypoints
