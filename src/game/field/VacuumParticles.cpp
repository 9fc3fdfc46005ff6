/*
 * Steers live particles by hand: while a burst is running, each late frame overwrites their
 * velocities so that they head for the local origin, where the target sits, and retires those that
 * reach the plane z = 0. `SetBurstAmount` sets how many arrivals make a burst and restarts the
 * count, `Play` arms the stepping, and `LateFrame` reports steps, progress and the end. With a
 * total of 0, steps are still reported but the end never is.
 */
#include "game/field/VacuumParticles.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

void VacuumParticles::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("autoPlay", autoPlay)("suctionVel", suctionVel)("shapeZ", shapeZ)("shapeRad", shapeRad)(
        "uDEccentricity", uDEccentricity)("sinFrequency", sinFrequency)("sinMultiplier", sinMultiplier)("targetPos",
                                                                                                        targetPos);
}

void VacuumParticles::Init() {
    if (inited)
        return;
    inited = true;
    if (targetPos)
        object().setPosition(targetPos->position());
    ps = object().GetComponent<engine::ParticleSystem>();
    // Local positions make the target the origin, which `LateFrame` relies on when it steers by
    // the negated position and tests z against 0.
    if (ps)
        ps->simulationSpace = engine::SimulationSpace::Local;
}

void VacuumParticles::Started() {
    Init();
    // Hands the stored callbacks back in, so ones set before the start survive. Without
    // `autoPlay`, `played` keeps an earlier `Play` running.
    if (autoPlay)
        Play(onStep, onProgress, onFinish);
    else if (!played)
        stepping = false;
}

void VacuumParticles::ApplyShape() {
    if (!ps)
        return;
    if (ps->shapePosition.z != shapeZ || ps->shapeRadius != shapeRad) {
        ps->shapePosition = {0, 0, shapeZ};
        ps->shapeRadius = shapeRad;
    }
    // The time to reach the target plane, with a margin so that a particle arrives before its
    // life ends; it is removed on arrival.
    const float lifetime = suctionVel > 0 ? shapeZ / suctionVel * 1.25f : 0;
    // With the defaults the way takes 10 / 5 = 2 seconds and the life is 2.5; without suction the
    // life is 0.
    ps->startLifetime = {lifetime, lifetime};
}

// Keeps `total` and `arrived`, so a new burst needs `SetBurstAmount` too; a count already full
// would end it on the next late frame.
void VacuumParticles::Play(engine::Callback<int> step, engine::Callback<float> progress, engine::Callback<> finish) {
    Init();
    SetCallbacks(std::move(step), std::move(progress), std::move(finish));
    ApplyShape();
    finished = false;
    stepping = true;
    played = true;
}

void VacuumParticles::Stop() {
    stepping = false;
}

void VacuumParticles::Clear() {
    stepping = false;
    if (ps) {
        ps->Stop(true);
        ps->Clear();
    }
}

void VacuumParticles::SetTarget(engine::Object& target) {
    // `Init` reads the target only on its first run, so a later change has to move the object
    // here.
    targetPos = &target;
    object().setPosition(target.position());
}

void VacuumParticles::SetBurstAmount(int amount) {
    total = amount;
    arrived = 0;
    finished = false;
    seen = false;
}

void VacuumParticles::SetCallbacks(engine::Callback<int> step, engine::Callback<float> progress,
                                   engine::Callback<> finish) {
    onStep = std::move(step);
    onProgress = std::move(progress);
    onFinish = std::move(finish);
}

void VacuumParticles::LateFrame() {
    if (!stepping || finished || !ps)
        return;
    ApplyShape();
    const float time = static_cast<float>(engine::Time::time());
    for (engine::Particle& p : ps->particles()) {
        if (p.remainingLifetime <= 0)
            continue;
        if (p.position.z <= 0) {
            p.remainingLifetime = 0;
            ++arrived;
            onStep(arrived);
            onProgress(total > 0 ? static_cast<float>(arrived) / static_cast<float>(total) : 1.0f);
            continue;
        }
        const glm::vec3 toward = -glm::normalize(p.position);
        // Dividing by the z part gives the same speed along z at any angle: from (3, 0, 4) at
        // speed 5 the pull is (-3.75, 0, -5). Arrivals were skipped above, so z isn't 0.
        const glm::vec3 v = toward * (suctionVel / std::fabs(toward.z));
        // The wobble's weight: at z 5 of 10 with exponent 2 it is 0.25.
        const float e = std::pow(p.position.z / shapeZ, uDEccentricity);
        p.velocity =
            v + glm::vec3(e * sinMultiplier.x * std::sin(time * sinFrequency.x + p.position.z) * suctionVel,
                          e * sinMultiplier.y * std::sin(time * sinFrequency.y + p.position.z) * suctionVel, 0);
    }
    // Particles whose lives ended on the way count as arrived, so that a burst always ends.
    if (ps->particleCount() > 0) {
        // Keeps a system that is still empty before the birth from being taken for a spent burst.
        seen = true;
    } else if (seen && total > 0 && arrived < total) {
        // The rest is reported in one step: from 8 of 10, `onStep` gets 10 directly.
        arrived = total;
        onStep(arrived);
        onProgress(1.0f);
    }
    if (total > 0 && arrived >= total) {
        // Set before the call, so that a callback which starts the next burst isn't overruled
        // afterwards.
        finished = true;
        onFinish();
    }
}
