/*
 * Carries out the base mover's steps as velocities on a physics body. Steps run from PhysicsStep,
 * while OnFrame is empty so that a frame does not step a second time.
 */
#include "foundation/path/Rigidbody2DMover.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"

namespace Tavik::Waypoints {

void Rigidbody2DMover::OnCreated() {
    // Fetched before the base call, which may start a run and so wake the body.
    body = object().GetComponent<engine::Rigidbody2D>();
    WaypointsMover::OnCreated();
}

void Rigidbody2DMover::StartRunning() {
    WaypointsMover::StartRunning();
    if (body)
        body->WakeUp();
}

void Rigidbody2DMover::StopRunning() {
    WaypointsMover::StopRunning();
    if (body)
        body->Sleep();
}

void Rigidbody2DMover::OnPause() {
    if (body)
        body->Sleep();
}

void Rigidbody2DMover::OnResume() {
    if (body)
        body->WakeUp();
}

void Rigidbody2DMover::SetRotationAngle(float targetAngle) {
    if (!body)
        return;
    float current = std::fmod(object().localEulerAngles().z, 360.0f);
    if (current < 0)
        current += 360.0f;
    float delta = targetAngle - current;
    // From 350 to 10 degrees the difference is -340, which becomes a turn of +20.
    if (delta <= -180.0f)
        delta += 360.0f;
    body->setAngularVelocity(std::abs(delta) < 0.1f ? 0.0f : delta * rotationSpeed);
}

void Rigidbody2DMover::UpdatePoint(const glm::vec3& point) {
    if (!body)
        return;
    const float distance = glm::distance(object().position(), point);
    // The base sets the direction just before this call. A point 0.1 away with a step of 0.02
    // seconds gives a speed of 5.
    const glm::vec3 velocity = direction() * (distance / engine::Time::fixedDeltaTime);
    body->setVelocity({velocity.x, velocity.y});
}

}  // namespace Tavik::Waypoints
