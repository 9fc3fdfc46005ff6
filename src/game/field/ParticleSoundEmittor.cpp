/*
 * Compares the live particle count with that of the previous frame and plays at most one sound per
 * frame: birthSound on a rise, deathSound on a fall. Equal births and deaths within a frame cancel
 * out and stay silent.
 */
#include "game/field/ParticleSoundEmittor.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

void ParticleSoundEmittor::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("ps", ps)("birthSound", birthSound)("deathSound", deathSound);
}

void ParticleSoundEmittor::Created() {
    if (!ps)
        ps = object().GetComponent<engine::ParticleSystem>();
}

void ParticleSoundEmittor::Frame() {
    if (!ps)
        return;
    count = ps->particleCount();
    const std::string* sound = count < numberOfParticles   ? &deathSound
                               : count > numberOfParticles ? &birthSound
                                                           : nullptr;
    if (sound && !sound->empty() && engine::Audio::Exists())
        engine::Audio::Get().Play(*sound);
    // Stored even when nothing played, so that a change is reported once.
    numberOfParticles = count;
}
