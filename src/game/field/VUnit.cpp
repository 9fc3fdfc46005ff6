/*
 * Takes a piece through its pooled life: `Init` makes a recycled object playable, `Shoot` arms it
 * for one contact, and `Release_` resets the flags, empties the listener lists and recycles it.
 * `Shoot` and the contact handler share `waitHitOther`, so a flight reports its first collision
 * and ignores the later ones. While `freezed` is set, `SetVelocity` and `AddVelocity` work on a
 * saved record instead of the body. `behaviorType` decides both whether the piece may connect and
 * whether it stays kinematic when other holds on it end.
 */
#include "game/field/VUnit.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/task/TaskUtil.h"
#include "game/data/Constants.h"
#include "game/field/UnitBallBehavior.h"
#include "game/field/VObstacle.h"
#include "ui/animation/AnimationEndListener.h"

namespace {

const char* KindName(UnitType type) {
    switch (type) {
        case UnitType::Ball: return "Ball";
        case UnitType::Coin: return "Coin";
        case UnitType::Key: return "Key";
        case UnitType::Bomb: return "Bomb";
        case UnitType::Stone: return "Stone";
        case UnitType::Minion: return "Minion";
        case UnitType::ShootBomb: return "ShootBomb";
        case UnitType::ShootMissile: return "ShootMissile";
    }
    // Reached by a value outside the named kinds. `ToString` then prints the number itself: an
    // unnamed kind 42 of grade 3 gives "UNIT:42:3".
    return nullptr;
}

}  // namespace

void VUnit::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("body", rigidBody)("outCol", outCol)("inCol", inCol)("model", model)("widSelect", widSelect)(
        "widCoin", widCoin)("animBody", animBody)("widTrail", widTrail)("trailDuration", trailDuration)(
        "unitType", unitType)("shape", unitShape)("tweenFlashColor", tweenFlashColor)(
        "tweenFlashDuration", tweenFlashDuration)("tweenFlashOvershoot", tweenFlashOvershoot)(
        "tweenFlashPeriod", tweenFlashPeriod)("tweenSpawnDuration", tweenSpawnDuration)(
        "tweenSpawnEase", tweenSpawnEase)("useTweenScale", useTweenScale)(
        "tweenScaleDelayBeforeMin", tweenScaleDelayBeforeMin)("tweenScaleDelayBeforeMax", tweenScaleDelayBeforeMax)(
        "tweenScaleDelayAfterMin", tweenScaleDelayAfterMin)("tweenScaleDelayAfterMax", tweenScaleDelayAfterMax)(
        "tweenScaleMax", tweenScaleMax)("tweenScaleMaxDuration", tweenScaleMaxDuration)(
        "tweenScaleMaxEase", tweenScaleMaxEase)("tweenScaleMin", tweenScaleMin)(
        "tweenScaleMinDuration", tweenScaleMinDuration)("tweenScaleMinEase", tweenScaleMinEase);
}

std::string VUnit::ToString() const {
    const char* name = KindName(unitType);
    return name ? fmt::format("UNIT:{}:{}", name, unitShape)
                : fmt::format("UNIT:{}:{}", static_cast<int>(unitType), unitShape);
}

// Breathing and the grow-in scale this same object, so the result changes from frame to frame: it
// starts at 0.05 in `Spawn` and, with the default limits, breathes between 0.91 and 1.12.
float VUnit::scale() const {
    return object().localScale().x;
}

glm::vec3 VUnit::pos() const {
    return object().position();
}

// Reads the body even while frozen, when `Freeze` has zeroed it; the motion from before the freeze
// is in `frozenMotion`.
glm::vec3 VUnit::velocity() const {
    return rigidBody ? rigidBody->velocity() : glm::vec3(0);
}

bool VUnit::isEnabled() const {
    return outCol && outCol->enabled();
}

void VUnit::setIsEnabled(bool enabled) {
    if (outCol)
        outCol->setEnabled(enabled);
    if (inCol)
        inCol->setEnabled(enabled);
}

bool VUnit::CanConnect(const VUnit* a, const VUnit* b) {
    return a && b && a->canConnect() && b->canConnect();
}

// Numbering starts again at 1, so serial numbers given out before and after this call can
// coincide.
void VUnit::ResetInitialHash() {
    HASH_ID = 1;
    ACTION_ID = 1;
}

void VUnit::ResetActionId(std::int32_t actionId) {
    ACTION_ID = actionId;
}

bool VUnit::Equals(const VUnit* other) const {
    return other && other->type() == type() && other->shape() == shape();
}

// An anchor is neither of the two accepted values, so it keeps a piece out of merges.
// `setBehavior` changes the type without coming here, so `connectable` keeps its old value until
// `Init`, `AddBehavior` or `RemoveBehavior` recomputes it.
void VUnit::RecomputeCanConnect() {
    connectable = behaviorType == UnitBehaviorType::None || behaviorType == UnitBehaviorType::Attack;
}

void VUnit::SetKinematic(bool kinematic) {
    if (rigidBody)
        rigidBody->setIsKinematic(kinematic);
}

// `behaviorType` is read but not reset here, so a type set beforehand decides whether the piece
// starts connectable and pinned.
void VUnit::Init(UnitState initState, engine::Object* target) {
    hashId = HASH_ID++;
    unitState = initState;
    lookAt = target;
    RecomputeCanConnect();
    ready = true;
    setIsEnabled(true);
    // A piece recycled while anchored, frozen or growing in would otherwise stay immovable.
    SetKinematic(behaviorType == UnitBehaviorType::Anchor);
    if (rigidBody) {
        rigidBody->setVelocity(glm::vec3(0));
        rigidBody->setAngularVelocity(glm::vec3(0));
    }
    inside = true;
    freezed = false;
    frozenMotion.reset();
    multiply = 1;
    waitHitOther = false;
    // Must come before `StartBreathing`, which overwrites the `tweenScale` handle: a loop still
    // running from before could then no longer be stopped.
    KillTweens();
    if (useTweenScale)
        StartBreathing();
    PlayAnimIdle();
}

void VUnit::Shoot(engine::Object* parent, engine::Object* target) {
    object().setParent(parent, true);
    setIsEnabled(true);
    // Arms `CollisionBegan` for the next contact alone; `OnCollisionAfterShoot` disarms it.
    waitHitOther = true;
    lookAt = target;
    if (widTrail)
        widTrail->setActive(true);
}

void VUnit::AddForce(const glm::vec3& force, engine::ForceMode mode, bool isRelative, float min) {
    // The limit itself counts as too weak: with `min` 2 a force of length 2 is dropped and one of
    // 2.1 is applied. A `min` of 0 turns the test off.
    if ((min > 0 && glm::length(force) <= min) || freezed || !rigidBody)
        return;
    if (isRelative)
        rigidBody->AddRelativeForce(force, mode);
    else
        rigidBody->AddForce(force, mode);
}

void VUnit::AddVelocity(float x, float y, float min) {
    const glm::vec3 current = freezed ? (frozenMotion ? frozenMotion->velocity : glm::vec3(0)) : velocity();
    cv = {current.x + x, current.y + y, current.z};
    // The limit is tested on the resulting velocity, not on the change. At (3, 0, 0), adding x =
    // -2.5 with `min` 1 would give a speed of 0.5, so the call is dropped and the piece keeps its
    // 3.
    if (min > 0 && glm::length(cv) <= min)
        return;
    SetVelocity(cv);
}

void VUnit::SetVelocity(const glm::vec3& v) {
    // `Unfreeze` discards the record and zeroes the body, so a velocity set here lasts no longer
    // than the freeze.
    if (freezed) {
        if (frozenMotion)
            frozenMotion->velocity = v;
        return;
    }
    if (rigidBody)
        rigidBody->setVelocity(v);
}

void VUnit::ResetVelocity() {
    if (freezed)
        engine::Log::Warning("Ball.ResetVelocity():: freezed!!!");
    if (rigidBody)
        rigidBody->setVelocity(glm::vec3(0));
}

void VUnit::ResetAngularVelocity() {
    if (freezed)
        engine::Log::Warning("Ball.ResetAngularVelocity():: freezed!!!");
    if (rigidBody)
        rigidBody->setAngularVelocity(glm::vec3(0));
}

void VUnit::ResetAllVelocity(bool force) {
    if (!force && !inside)
        return;
    ResetVelocity();
    ResetAngularVelocity();
}

void VUnit::Freeze() {
    freezed = true;
    FreezedRigidBodyData saved;
    if (rigidBody) {
        // The motion must be read before it is zeroed, and `isEnabled()` before the colliders go
        // off, or the record would describe a resting, disabled piece.
        saved.velocity = rigidBody->velocity();
        saved.angularVelocity = rigidBody->angularVelocity();
        rigidBody->setVelocity(glm::vec3(0));
        rigidBody->setAngularVelocity(glm::vec3(0));
    }
    saved.isEnabled = isEnabled();
    frozenMotion = saved;
    setIsEnabled(false);
    PauseBreathing();
    SetKinematic(true);
}

void VUnit::Unfreeze() {
    // Without this return a stray call would stop a piece in flight and switch its colliders on.
    if (!freezed)
        return;
    setIsEnabled(true);
    frozenMotion.reset();
    freezed = false;
    ResumeBreathing();
    // `Freeze` made the body kinematic whatever its marker, so the behaviour has to decide again
    // whether it stays pinned.
    SetKinematic(behaviorType == UnitBehaviorType::Anchor);
    if (rigidBody) {
        rigidBody->setVelocity(glm::vec3(0));
        rigidBody->setAngularVelocity(glm::vec3(0));
    }
}

void VUnit::AddBehavior(UnitBallBehavior& behaviorObject) {
    marker = &behaviorObject;
    behaviorType = behaviorObject.behavior();
    if (behaviorType == UnitBehaviorType::Anchor)
        SetKinematic(true);
    RecomputeCanConnect();
}

void VUnit::RemoveBehavior() {
    // A frozen piece stays kinematic here; since the type becomes `None` below, the later
    // `Unfreeze` is what lets it move.
    if (behaviorType == UnitBehaviorType::Anchor && !freezed)
        SetKinematic(false);
    behaviorType = UnitBehaviorType::None;
    if (marker)
        marker->Release();
    marker = nullptr;
    RecomputeCanConnect();
}

void VUnit::SetCoinMode() {
    if (widCoin)
        widCoin->setActive(true);
}

void VUnit::ToggleSelect(bool visible) {
    if (widSelect)
        widSelect->setActive(visible);
}

// The base clip names are empty, so nothing plays unless a derived kind supplies one.
void VUnit::PlayAnimIdle() {
    if (animBody && !animNameIdle().empty())
        animBody->Play(animNameIdle());
}

// `onFinished` is handed to the clip player and nowhere else: without a player or a clip name it
// is not run, so don't hang a necessary step on it.
void VUnit::PlayAnimDead(engine::Callback<> onFinished) {
    if (animBody && !animNameDead().empty())
        animBody->Play(animNameDead(), std::move(onFinished));
}

// Doesn't wait for the clip: the piece is recycled within this same call.
void VUnit::Release(engine::Callback<> onComplete) {
    PlayAnimDead({});
    Release_(std::move(onComplete));
}

// The marker, listeners and tweens are left in place; `Release_` clears them when the removal
// ends.
void VUnit::BeginRemoval() {
    connectable = false;
    removing = true;
    ready = false;
    setIsEnabled(false);
    if (rigidBody) {
        rigidBody->setVelocity(glm::vec3(0));
        rigidBody->setAngularVelocity(glm::vec3(0));
    }
}

void VUnit::Release_(engine::Callback<> onComplete) {
    // Runs before any reset, so the callback still sees the marker, the multiplier and the
    // position. It is called unchecked, and `ForceRelease` passes an empty one, so an empty
    // `Callback` has to be callable.
    onComplete();
    // Moved out and cleared before it runs, so a release started from inside the callback can't
    // run it a second time.
    engine::Callback<> released = std::move(onReleased);
    onReleased = {};
    released();
    // A grow-in still running would otherwise set `ready` on a piece lying in the pool.
    KillTweens();
    taskTrail.Stop();
    taskTrail = {};
    HideTrail();
    lookAt = nullptr;
    if (marker)
        marker->Release();
    marker = nullptr;
    behaviorType = UnitBehaviorType::None;
    ToggleSelect(false);
    if (widCoin)
        widCoin->setActive(false);
    // Agrees with the type just set to `None`; `Init` works it out again for the next use.
    connectable = true;
    // The next user of this object must not inherit these listeners, so they have to be added
    // again after each spawn.
    hitted.RemoveAll();
    shooted.RemoveAll();
    attacked.RemoveAll();
    ready = false;
    setIsEnabled(false);
    if (rigidBody) {
        rigidBody->setVelocity(glm::vec3(0));
        rigidBody->setAngularVelocity(glm::vec3(0));
    }
    freezed = false;
    frozenMotion.reset();
    removing = false;
    inside = true;
    multiply = 1;
    waitHitOther = false;
    // Last, because from here on the pool may hand the object out again, and a later reset would
    // hit its new use.
    Tavik::ObjectPool::Recycle(object());
}

void VUnit::HideTrail() {
    if (widTrail)
        widTrail->setActive(false);
}

void VUnit::CollisionBegan(const engine::Collision& collision) {
    if (waitHitOther)
        OnCollisionAfterShoot(collision);
}

void VUnit::OnCollisionAfterShoot(const engine::Collision& collision) {
    // Cleared before the events go out, so if a listener shoots the piece again, the newly set
    // flag stands.
    waitHitOther = false;
    ResetVelocity();
    ResetAngularVelocity();
    if (widTrail) {
        // A countdown left from an earlier shot would hide this trail too soon.
        taskTrail.Stop();
        taskTrail = Tavik::TaskUtil::DelayCall(trailDuration, engine::Callback<>(this, [this] { HideTrail(); }));
    }
    engine::Object& other = collision.object();
    // The landing squashes the shot and jiggles the piece it met.
    Wobble(0.22f);
    if (VUnit* met = other.GetComponent<VUnit>())
        met->Wobble(0.12f);
    if (other.CompareTag(Constants::TAG_OBSTACLE)) {
        if (VObstacle* boss = other.GetComponent<VObstacle>()) {
            // An attackable boss raises `attacked` alone; any other boss counts as a plain landing
            // with no piece touched. An object with the obstacle tag but no `VObstacle` falls
            // through to the last line.
            if (boss->attackable())
                attacked.Dispatch(*this, *boss);
            else
                shooted.Dispatch(*this, nullptr);
            return;
        }
    }
    // Null when the touched object isn't a piece, so listeners must check the pointer.
    shooted.Dispatch(*this, other.GetComponent<VUnit>());
}

void VUnit::OnCollisionAfterPlace(const engine::Collision& collision) {
    engine::Object& other = collision.object();
    if (!other.CompareTag(Constants::TAG_UNIT))
        return;
    if (VUnit* piece = other.GetComponent<VUnit>())
        hitted.Dispatch(*this, piece, false);
}

// Only stops what could still act on this object later; no callback is run and nothing is
// recycled.
void VUnit::Destroyed() {
    KillTweens();
    taskTrail.Stop();
}
