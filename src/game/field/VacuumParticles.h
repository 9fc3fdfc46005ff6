#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

/// Pulls the particles of the particle system on its object into a target point: particles are
/// born on a circle `shapeZ` in front of the target and head for it at `suctionVel` with a wobble
/// that fades as they near it. Each arrival is reported, and the end of the burst once.
class VacuumParticles : public engine::Component {
public:
    bool autoPlay = true;
    float suctionVel = 5;
    float shapeZ = 10;
    float shapeRad = 1;
    float uDEccentricity = 2;
    glm::vec2 sinFrequency{1, 1};
    glm::vec2 sinMultiplier{1, 1};
    engine::Ref<engine::Object> targetPos;

    void Describe(engine::Fields& fields) override;

    bool isAutoPlay() const { return autoPlay; }
    bool isFinished() const { return finished; }
    int totalParticles() const { return total; }
    int finishedParticles() const { return arrived; }

    /// Once: moves to the target and takes the particle system, simulating in its own space.
    void Init();
    void Play(engine::Callback<int> onStep = {}, engine::Callback<float> onProgress = {},
              engine::Callback<> onFinish = {});
    void Stop();
    /// Stops pulling, stops the particle system and removes its particles.
    void Clear();
    void SetTarget(engine::Object& target);
    /// The particles of the coming burst; the count of arrivals starts again.
    void SetBurstAmount(int amount);
    void SetCallbacks(engine::Callback<int> onStep, engine::Callback<float> onProgress, engine::Callback<> onFinish);
    void SetOnStepCallback(engine::Callback<int> callback) { onStep = std::move(callback); }
    void SetOnProgressCallback(engine::Callback<float> callback) { onProgress = std::move(callback); }
    void SetOnFinishCallback(engine::Callback<> callback) { onFinish = std::move(callback); }

protected:
    void Started() override;
    void LateFrame() override;

private:
    void ApplyShape();

    bool inited = false;
    bool played = false;
    bool stepping = false;
    engine::Ref<engine::ParticleSystem> ps;
    engine::Callback<int> onStep;
    engine::Callback<float> onProgress;
    engine::Callback<> onFinish;
    int total = 0;
    int arrived = 0;
    bool finished = false;
    /// The current burst's particles have been born.
    bool seen = false;
};
