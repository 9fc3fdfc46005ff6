#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

/// Plays a sound when particles are born and when they die, by comparing the live count from
/// frame to frame. Sounds are named sound items; an empty name plays nothing.
class ParticleSoundEmittor : public engine::Component {
public:
    /// The particle system on the same object when left empty.
    engine::Ref<engine::ParticleSystem> ps;
    std::string birthSound;
    std::string deathSound;

    void Describe(engine::Fields& fields) override;

protected:
    void Created() override;
    void Frame() override;

private:
    int numberOfParticles = 0;
    int count = 0;
};
