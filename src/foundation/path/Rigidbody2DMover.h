#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/path/WaypointsMover.h"

namespace Tavik::Waypoints {

/// A waypoint mover that travels through its object's 2D physics body: each physics step it sets
/// the velocity that reaches the next point of the path within the step, and turns by angular
/// velocity instead of writing the rotation. Stopping and pausing put the body to sleep.
class Rigidbody2DMover : public WaypointsMover {
public:
    /// Angular velocity per degree still to turn.
    float rotationSpeed = 10;

    void Describe(engine::Fields& fields) override {
        WaypointsMover::Describe(fields);
        fields("rotationSpeed", rotationSpeed);
    }

protected:
    void OnCreated() override;
    void OnFrame() override {}
    void PhysicsStep() override { OnUpdate(); }
    void StartRunning() override;
    void StopRunning() override;
    void OnPause() override;
    void OnResume() override;
    void SetRotationAngle(float angle) override;
    void UpdatePoint(const glm::vec3& point) override;

private:
    engine::Ref<engine::Rigidbody2D> body;
};

}  // namespace Tavik::Waypoints
