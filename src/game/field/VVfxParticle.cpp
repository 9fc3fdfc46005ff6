/*
 * Runs pooled visual effects from set-up to recycling. After `Init` the chained setters configure
 * the effect; its end comes from the `remain` countdown in `Frame` or, for `VfxParticleWithAnim`,
 * from its clip. Both ends go through `OnFinished`, which runs the callback and then `Release`.
 * `VfxParticleAfterAnim` keeps the countdown but shows its particles only once its clip is over.
 */
#include "game/field/VVfxParticle.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/pool/ObjectPool.h"
#include "game/field/GameEnvironment.h"
#include "ui/animation/AnimationEndListener.h"

void VVfxParticle::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("ps", ps)("duration", duration);
}

// Called directly, it drops `onFinished` without running it. With `removeFromEnv` false the field
// is not told.
void VVfxParticle::Release(bool removeFromEnv) {
    if (removeFromEnv && env)
        env->RemoveVfx(*this);
    env = nullptr;
    onFinished = {};
    remain = 0;
    Tavik::ObjectPool::Recycle(object());
}

VVfxParticle& VVfxParticle::Init(GameEnvironment& field) {
    env = &field;
    // Undoes the scale of an earlier use, so `SetScale` has to follow `Init`.
    object().setLocalScale(glm::vec3(1));
    return *this;
}

VVfxParticle& VVfxParticle::SetScale(float scale) {
    object().setLocalScale(glm::vec3(scale));
    return *this;
}

// Ignores the size; it only keeps the call chain going.
VVfxParticle& VVfxParticle::SetSize(float size) {
    (void)size;
    return *this;
}

VVfxParticle& VVfxParticle::SetColor(const engine::Color& color) {
    tint = color;
    return *this;
}

VVfxParticle& VVfxParticle::DestroyAfter(float delay) {
    // Exactly -1 selects the authored `duration`. Zero or another negative value starts no
    // countdown, since `Frame` skips it, and the effect stays until it is released.
    remain = delay == -1 ? duration : delay;
    return *this;
}

VVfxParticle& VVfxParticle::SetOnFinished(engine::Callback<> callback) {
    onFinished = std::move(callback);
    return *this;
}

void VVfxParticle::OnFinished() {
    // Taken out first because `Release` clears the member. The callback runs while the effect is
    // still spawned and tied to its field.
    engine::Callback<> done = std::move(onFinished);
    onFinished = {};
    done();
    Release(true);
}

bool VVfxParticle::IsLive() const {
    return Tavik::ObjectPool::IsSpawned(object());
}

VVfxParticle& VVfxParticle::SetPos(const glm::vec3& pos) {
    // The rotation is reset to identity as well, so any turn has to be applied after this call.
    object().SetPositionAndRotation(pos, glm::quat(1, 0, 0, 0));
    return *this;
}

void VVfxParticle::Frame() {
    if (remain <= 0)
        return;
    // With 0.5 s left and 0.2 s frames it goes 0.3, 0.1, -0.1 and finishes on the third frame;
    // `Release` then sets 0, so it can't finish twice.
    remain -= engine::Time::deltaTime();
    if (remain <= 0)
        OnFinished();
}

VVfxParticle& VfxParticleColor::SetColor(const engine::Color& color) {
    if (ps)
        ps->startColor = {color, color};
    return VVfxParticle::SetColor(color);
}

void VfxParticleWithAnim::Describe(engine::Fields& fields) {
    VVfxParticle::Describe(fields);
    fields("anim", anim);
}

void VfxParticleWithAnim::Release(bool removeFromEnv) {
    if (anim)
        anim->Stop();
    VVfxParticle::Release(removeFromEnv);
}

VVfxParticle& VfxParticleWithAnim::Init(GameEnvironment& field) {
    // The clip starts before the rest of the chain has run. `OnFinished` reads the callback when
    // the clip ends, so a later `SetOnFinished` still counts.
    if (anim)
        anim->Play(engine::Callback<>(this, &VfxParticleWithAnim::OnFinished));
    return VVfxParticle::Init(field);
}

VVfxParticle& VfxParticleWithAnim::DestroyAfter(float delay) {
    (void)delay;
    remain = 0;  // the clip's end finishes the effect
    return *this;
}

void VfxParticleAfterAnim::Describe(engine::Fields& fields) {
    VVfxParticle::Describe(fields);
    fields("anim", anim);
}

void VfxParticleAfterAnim::Release(bool removeFromEnv) {
    // The particles sit on an object of their own below the effect.
    if (anim && ps && &ps->object() != &object())
        ps->object().setActive(false);
    VVfxParticle::Release(removeFromEnv);
}

VVfxParticle& VfxParticleAfterAnim::DestroyAfter(float delay) {
    // The countdown starts together with the clip, not after it: a delay of 2 s with a 0.5 s clip
    // leaves 1.5 s of particles.
    VVfxParticle::DestroyAfter(delay);
    if (anim)
        anim->Play(engine::Callback<>(this, [this] {
            if (ps && &ps->object() != &object())
                ps->object().setActive(true);
        }));
    return *this;
}
