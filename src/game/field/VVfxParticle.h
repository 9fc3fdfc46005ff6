#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Tavik {
class AnimationEndListener;
}
class GameEnvironment;

/// A particle effect of the board: a burst where a piece is removed or the boss is hit. It lives
/// for its `duration` (or until its clip ends, for the clip kinds) and then returns itself to its
/// pool. The set-up calls chain: `Init(env).SetPos(p).SetColor(c).DestroyAfter(-1)`.
class VVfxParticle : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ps;
    /// The effect's own life time; with 0 an effect told to end after its duration never ends.
    float duration = 0;

    void Describe(engine::Fields& fields) override;

    /// Back to the pool; with `removeFromEnv` the play field forgets it first.
    virtual void Release(bool removeFromEnv);
    virtual VVfxParticle& Init(GameEnvironment& env);
    virtual VVfxParticle& SetScale(float scale);
    virtual VVfxParticle& SetSize(float size);
    virtual VVfxParticle& SetColor(const engine::Color& color);
    /// Ends the effect after `delay` seconds, or after its `duration` when `delay` is -1.
    virtual VVfxParticle& DestroyAfter(float delay);
    virtual VVfxParticle& SetOnFinished(engine::Callback<> onFinished);
    /// Runs and clears the callback, then releases the effect.
    virtual void OnFinished();

    /// Out of its pool.
    bool IsLive() const;
    /// World position `pos`, world rotation the identity.
    VVfxParticle& SetPos(const glm::vec3& pos);

    float remainTime() const { return remain; }
    const engine::Color& color() const { return tint; }
    GameEnvironment* environment() const { return env.TryGet(); }

protected:
    void Frame() override;

    engine::Ref<GameEnvironment> env;
    float remain = 0;
    engine::Callback<> onFinished;
    engine::Color tint = engine::Color::White();
};

/// A particle effect with nothing more.
class VfxParticle : public VVfxParticle {};

/// A particle effect whose particles take the colour asked for (the ball burst takes its grade's).
class VfxParticleColor : public VVfxParticle {
public:
    VVfxParticle& SetColor(const engine::Color& color) override;
};

/// A particle effect that ends when its clip ends, not after a time.
class VfxParticleWithAnim : public VVfxParticle {
public:
    engine::Ref<Tavik::AnimationEndListener> anim;

    void Describe(engine::Fields& fields) override;
    void Release(bool removeFromEnv) override;
    VVfxParticle& Init(GameEnvironment& env) override;
    VVfxParticle& DestroyAfter(float delay) override;
};

/// A particle effect whose particles appear only when its clip has ended.
class VfxParticleAfterAnim : public VVfxParticle {
public:
    engine::Ref<Tavik::AnimationEndListener> anim;

    void Describe(engine::Fields& fields) override;
    void Release(bool removeFromEnv) override;
    VVfxParticle& DestroyAfter(float delay) override;
};
