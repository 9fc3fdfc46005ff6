#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class VacuumParticles;

/// A burst of particles of a requested size, whose particles may then be pulled into a target
/// (the coins that fly to the coin counter). Large requests are scaled down so that a thousand
/// coins do not make a thousand particles.
class ParticleBurstControl : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ps;
    /// Pulls the burst's particles to a target; without it steps, progress and the finish are
    /// never reported.
    engine::Ref<VacuumParticles> vp;
    /// Requests up to this size pass unchanged; also the size of a burst asked with 0 or less.
    int burstAmountMin = 5;
    float burstAmountScale = 0.1f;
    int burstAmountAdd = 5;

    void Describe(engine::Fields& fields) override;

    /// Sizes the burst for `amount` and plays it when `play`.
    void Init(int amount, bool play, engine::Callback<int> onStep = {}, engine::Callback<float> onProgress = {},
              engine::Callback<> onFinish = {});
    /// Bursts `amount` particles at once (the minimum for 0 or less).
    void Play(int amount, engine::Callback<int> onStep = {}, engine::Callback<float> onProgress = {},
              engine::Callback<> onFinish = {});
    /// Requires `vp`.
    void SetVacuumTarget(engine::Object& target);
    void SetCallbacks(engine::Callback<int> onStep, engine::Callback<float> onProgress, engine::Callback<> onFinish);
    void SetOnStepCallback(engine::Callback<int> onStep);
    void SetOnProgressCallback(engine::Callback<float> onProgress);
    void SetOnFinishCallback(engine::Callback<> onFinish);
    /// Stops the burst and removes its particles.
    void Stop();
    /// The size last computed; -1 before the first.
    int amount() const { return burstAmount; }

    /// The burst size for a request.
    int BurstSize(int request) const;

private:
    int burstAmount = -1;
};
