/*
 * Gives the piece kinds their removal flash and their aiming. For balls and sprites, Created
 * captures the renderers' look, Release starts the flash, and the end of the flash calls Release_,
 * which restores the look before the base class finishes the removal. Balls and minions turn only
 * their eyes toward the target each frame, while the missile rotates its whole object.
 */
#include "game/field/UnitKinds.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/field/EyeUtil.h"

void UnitBall::Describe(engine::Fields& fields) {
    VUnit::Describe(fields);
    fields("meshRenderers", meshRenderers)("lookAngleAdd", lookAngleAdd)("sprEyes", sprEyes);
}

void UnitBall::Created() {
    flash.Capture(meshRenderers);
}

void UnitBall::Release(engine::Callback<> onComplete) {
    if (meshRenderers.empty()) {
        Release_(std::move(onComplete));
        return;
    }
    // Runs before the flash, because Release_ follows only when the flash ends.
    BeginRemoval();
    flash.Play(meshRenderers, {tweenFlashColor, tweenFlashDuration, tweenFlashOvershoot, tweenFlashPeriod}, {}, *this,
               engine::Callback<>(this, [this, onComplete] { Release_(onComplete); }));
}

void UnitBall::Release_(engine::Callback<> onComplete) {
    // The look is restored first, so that a reused copy does not start in flash colours.
    flash.Restore(meshRenderers);
    VUnit::Release_(std::move(onComplete));
}

void UnitBall::Frame() {
    if (lookTarget() && !sprEyes.empty())
        EyeUtil::TurnEyes(sprEyes, *lookTarget(), lookAngleAdd, lookDir, lookAngle);
}

void UnitSprite::Describe(engine::Fields& fields) {
    VUnit::Describe(fields);
    fields("shaderSpriteFlash", shaderSpriteFlash)("spriteRenderers", spriteRenderers);
}

void UnitSprite::Created() {
    flash.Capture(spriteRenderers);
}

void UnitSprite::Release(engine::Callback<> onComplete) {
    if (spriteRenderers.empty()) {
        Release_(std::move(onComplete));
        return;
    }
    BeginRemoval();
    // The colour is fixed to white here; a ball takes its own from tweenFlashColor.
    flash.Play(spriteRenderers, {engine::Color::White(), tweenFlashDuration, tweenFlashOvershoot, tweenFlashPeriod},
               shaderSpriteFlash, *this, engine::Callback<>(this, [this, onComplete] { Release_(onComplete); }));
}

void UnitSprite::Release_(engine::Callback<> onComplete) {
    flash.Restore(spriteRenderers);
    VUnit::Release_(std::move(onComplete));
}

void UnitMinion::Describe(engine::Fields& fields) {
    UnitSprite::Describe(fields);
    fields("lookAngleAdd", lookAngleAdd)("sprEyes", sprEyes)("sprInnerEyes", sprInnerEyes);
}

void UnitMinion::Frame() {
    if (!lookTarget() || sprEyes.empty())
        return;
    EyeUtil::TurnEyes(sprEyes, *lookTarget(), lookAngleAdd, lookDir, lookAngle);
    // Runs after TurnEyes, so the inner eyes are straightened against this frame's turn.
    EyeUtil::KeepUpright(sprInnerEyes);
}

void UnitShootMissile::Describe(engine::Fields& fields) {
    VUnit::Describe(fields);
    fields("lookAngleAdd", lookAngleAdd);
}

void UnitShootMissile::Frame() {
    if (!lookTarget() || !isEnabled())
        return;
    lookDir = lookTarget()->position() - pos();
    // A target straight above gives 90 degrees; the default lookAngleAdd of -90 makes that 0, so
    // the missile's unrotated art points up.
    lookAngle = std::atan2(lookDir.y, lookDir.x) * 57.29578f + lookAngleAdd;
    object().setRotation(glm::angleAxis(glm::radians(lookAngle), glm::vec3(0, 0, 1)));
}
