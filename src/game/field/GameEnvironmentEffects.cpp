// The play field's effects: particles, flights and the camera shake.
#include "engine/animation/Tween.h"
#include "engine/core/Object.h"
#include "game/field/GameEnvironment.h"
#include "game/field/TemplatePool.h"
#include "game/field/VVfxParticle.h"
#include "game/field/VVfxProjectile.h"
#include "ui/tween/MotionTweenUtil.h"

// A type that matches no case gives an empty view, and SpawnVfxEffect takes that as nothing to
// spawn.
std::string_view GameEnvironment::ParticlePath(VfxParticleType type) {
    switch (type) {
        case VfxParticleType::BallExplode: return TemplatePool::TEMPLATE_VFX_BALL_EXPLODE;
        case VfxParticleType::CoinExplode: return TemplatePool::TEMPLATE_VFX_COIN_EXPLODE;
        case VfxParticleType::KeyExplode: return TemplatePool::TEMPLATE_VFX_KEY_EXPLODE;
        case VfxParticleType::BombExplode: return TemplatePool::TEMPLATE_VFX_BOMB_EXPLODE;
        case VfxParticleType::StoneExplode: return TemplatePool::TEMPLATE_VFX_STONE_EXPLODE;
        case VfxParticleType::MinionExplode: return TemplatePool::TEMPLATE_VFX_MINION_EXPLODE;
        case VfxParticleType::BossHit: return TemplatePool::TEMPLATE_VFX_BOSS_HIT;
        case VfxParticleType::BossExplode: return TemplatePool::TEMPLATE_VFX_BOSS_EXPLODE;
        case VfxParticleType::AnchorExplode: return TemplatePool::TEMPLATE_VFX_ANCHOR_EXPLODE;
        case VfxParticleType::IceExplode: return TemplatePool::TEMPLATE_VFX_ICE_EXPLODE;
        case VfxParticleType::ShootBombExplode: return TemplatePool::TEMPLATE_VFX_SHOOT_BOMB_EXPLODE;
    }
    return {};
}

// Ball shapes run from 1 to 7 and are stored from index 0, so shape 3 reads entry 2, while 0 or 8
// gives an empty path instead of reading outside the table. For the two boss kinds, shape 2 picks
// the second template and every other value falls back to the first.
std::string_view GameEnvironment::ProjectilePath(VfxProjectileType type, int shape) {
    switch (type) {
        case VfxProjectileType::Missile: return TemplatePool::TEMPLATE_VFX_PROJECTILE_MISSILE;
        case VfxProjectileType::Key: return TemplatePool::TEMPLATE_VFX_PROJECTILE_KEY;
        case VfxProjectileType::Ball:
            return shape >= 1 && shape <= 7 ? TemplatePool::TEMPLATE_VFX_PROJECTILE_BALLS[shape - 1] : "";
        case VfxProjectileType::BossNormal:
            return shape == 2 ? TemplatePool::TEMPLATE_VFX_PROJECTILE_BOSS_NORMAL2
                              : TemplatePool::TEMPLATE_VFX_PROJECTILE_BOSS_NORMAL1;
        case VfxProjectileType::BossBig:
            return shape == 2 ? TemplatePool::TEMPLATE_VFX_PROJECTILE_BOSS_BIG2
                              : TemplatePool::TEMPLATE_VFX_PROJECTILE_BOSS_BIG1;
    }
    return {};
}

// Returns null when the type has no path, when the pool gives no object, or when that object lacks
// the component, so callers must test the result before using it.
VVfxParticle* GameEnvironment::SpawnVfxEffect(VfxParticleType type, const glm::vec3& pos, int level,
                                              engine::Callback<> onFinished) {
    (void)onFinished;
    const std::string_view path = ParticlePath(type);
    if (path.empty())
        return nullptr;
    engine::Object* copy = TemplatePool::instance().SpawnTemplate(path, canvas(), 3);
    VVfxParticle* vfx = copy ? copy->GetComponent<VVfxParticle>() : nullptr;
    if (!vfx)
        return nullptr;
    vfx->Init(*this).SetPos(pos);
    // Only the ball burst is tinted, with the wheel colour that belongs to the level; the other
    // types keep the look of their template.
    if (type == VfxParticleType::BallExplode)
        vfx->SetColor(WheelColor(level));
    vfx->DestroyAfter(-1);
    return vfx;
}

// Unlike the particle overload, this one hands the callback on: to the projectile when it spawns,
// or straight back to the caller when it does not. Code that waits for the arrival therefore
// continues in both cases, but in the second it runs before this method returns.
VVfxProjectile* GameEnvironment::SpawnVfxEffect(VfxProjectileType type, int shape, const glm::vec3& from,
                                                const glm::vec3& to, engine::Callback<> onFinished) {
    const std::string_view path = ProjectilePath(type, shape);
    engine::Object* copy = path.empty() ? nullptr : TemplatePool::instance().SpawnTemplate(path, canvas(), 3);
    VVfxProjectile* vfx = copy ? copy->GetComponent<VVfxProjectile>() : nullptr;
    if (!vfx) {
        // The caller's flow goes on: its completion is the arrival it waits for.
        onFinished();
        return nullptr;
    }
    vfx->Init(*this, from, to, std::move(onFinished));
    return vfx;
}

// Counts list entries without testing them, so an effect that is no longer live is still counted
// until RemoveVfx or ClearVfx takes it out.
int GameEnvironment::GetVfxCount() const {
    return static_cast<int>(vfxParticles.size() + vfxProjectiles.size());
}

// Entries that are empty or no longer live are skipped, so only running effects get a Release. The
// lists are emptied afterwards, which also drops those skipped entries.
void GameEnvironment::ClearVfx() {
    for (auto& vfx : vfxParticles)
        if (vfx && vfx->IsLive())
            vfx->Release(false);
    for (auto& vfx : vfxProjectiles)
        if (vfx && vfx->IsLive())
            vfx->Release(false);
    vfxParticles.clear();
    vfxProjectiles.clear();
}

// Only takes the effect off the list and does not release it. An effect that is not listed changes
// nothing.
void GameEnvironment::RemoveVfx(VVfxParticle& vfx) {
    std::erase(vfxParticles, engine::Ref<VVfxParticle>(&vfx));
}

void GameEnvironment::RemoveVfx(VVfxProjectile& vfx) {
    std::erase(vfxProjectiles, engine::Ref<VVfxProjectile>(&vfx));
}

// At most one delayed shake is pending at a time. Any new request cancels it, including an
// immediate one, so an old shake cannot start on top of a newer one.
void GameEnvironment::Shake(ShakeEffectType type, int level, bool useDelay) {
    (void)level;
    // A pending delayed shake gives way without running.
    if (delayShake)
        delayShake->Kill();
    delayShake = nullptr;
    if (!useDelay) {
        RunShake(type);
        return;
    }
    // The type is captured by value because the parameter is gone by the time the delay ends.
    delayShake =
        &Tavik::MotionTweenUtil::DelayCall(shakeDelay, engine::Callback<>(this, [this, type] { RunShake(type); }));
}

// Each type has its own preset, which shakes the camera root and is given cameraRootPos along with
// it. Without a camera root, or for a type with no preset, nothing happens.
void GameEnvironment::RunShake(ShakeEffectType type) {
    if (!cameraRoot)
        return;
    const ShakeEffect* preset = nullptr;
    switch (type) {
        case ShakeEffectType::BossHit: preset = &shakeBossHit; break;
        case ShakeEffectType::BossDie: preset = &shakeBossDie; break;
        case ShakeEffectType::ItemBomb: preset = &shakeItemBomb; break;
        case ShakeEffectType::ItemMissile: preset = &shakeItemMissile; break;
    }
    if (preset)
        preset->Shake(*cameraRoot, cameraRootPos);
}
