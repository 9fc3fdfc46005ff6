/*
 * Turns a request into one particle burst and hands the reporting callbacks to vp. Init sizes the
 * request with BurstSize and may go straight on to Play, which restarts ps with a single burst and
 * then gives vp the matching count. Callbacks are passed on only when vp is set, and dropped
 * otherwise.
 */
#include "game/field/ParticleBurstControl.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "game/field/VacuumParticles.h"

void ParticleBurstControl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("ps", ps)("vp", vp)("burstAmountMin", burstAmountMin)("burstAmountScale", burstAmountScale)("burstAmountAdd",
                                                                                                       burstAmountAdd);
}

// With the defaults a request of 5 stays 5, 6 gives 1 + 5 = 6, and 1000 gives 100 + 5 = 105. A
// minimum below 1 switches the pass-through off, so every request is scaled.
int ParticleBurstControl::BurstSize(int request) const {
    if (burstAmountMin >= 1 && request <= burstAmountMin)
        return request;
    return static_cast<int>(std::nearbyint(burstAmountScale * static_cast<float>(request))) + burstAmountAdd;
}

void ParticleBurstControl::Init(int request, bool play, engine::Callback<int> onStep,
                                engine::Callback<float> onProgress, engine::Callback<> onFinish) {
    burstAmount = BurstSize(request);
    if (play)
        Play(burstAmount, std::move(onStep), std::move(onProgress), std::move(onFinish));
}

// Takes a final particle count, not a request: nothing is scaled here, and burstAmount keeps the
// value from the last Init.
void ParticleBurstControl::Play(int size, engine::Callback<int> onStep, engine::Callback<float> onProgress,
                                engine::Callback<> onFinish) {
    if (size <= 0)
        size = burstAmountMin;
    object().setActive(true);
    if (ps) {
        ps->emissionEnabled = true;
        // With no continuous emission the burst is the only source of particles, so their number
        // follows size.
        ps->rateOverTime = 0;
        ps->bursts = {engine::ParticleBurst{0, size, 1, 0.01f}};
        ps->Stop(false);
        ps->Play();
    }
    if (!vp)
        return;
    // A size of 105 with maxParticles at 100 is announced to vp as 100, since ps cannot hold more.
    vp->SetBurstAmount(ps ? std::min(size, ps->maxParticles) : size);
    if (vp->isAutoPlay())
        vp->SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
    else
        vp->Play(std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::SetVacuumTarget(engine::Object& target) {
    vp->SetTarget(target);
}

void ParticleBurstControl::SetCallbacks(engine::Callback<int> onStep, engine::Callback<float> onProgress,
                                        engine::Callback<> onFinish) {
    if (vp)
        vp->SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::SetOnStepCallback(engine::Callback<int> onStep) {
    if (vp)
        vp->SetOnStepCallback(std::move(onStep));
}

void ParticleBurstControl::SetOnProgressCallback(engine::Callback<float> onProgress) {
    if (vp)
        vp->SetOnProgressCallback(std::move(onProgress));
}

void ParticleBurstControl::SetOnFinishCallback(engine::Callback<> onFinish) {
    if (vp)
        vp->SetOnFinishCallback(std::move(onFinish));
}

void ParticleBurstControl::Stop() {
    if (ps)
        ps->Stop(false);
    if (vp)
        vp->Clear();
    if (ps)
        ps->Clear();
}
