#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/animation/Curve.h"
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsBody.h"
#include "foundation/task/Task.h"
#include "game/data/UnitTypes.h"

namespace engine {
class Object;
class Rigidbody;
class SphereCollider;
class Tween;
struct Collision;
}  // namespace engine

namespace Tavik {
class AnimationEndListener;
}
class UnitBallBehavior;
class VObstacle;

/// The base of every piece on the play field or on the aiming wheel: balls, coins, keys, bombs,
/// stones, minions and the two shot items. It owns the piece's body and colliders, its identity
/// (kind, grade, serial number), the flags the rules read (ready, being removed, waiting for the
/// first hit of a shot, may join a merge), its grow-in, breathing and trail, freezing while a
/// panel covers the board, and the first contact of a shot, which it reports through its events.
///
/// Life of a piece: spawned from its pool, `Init`, listeners added, maybe `Spawn` (grow-in), maybe
/// `Shoot`; then `Release`, which recycles it with every flag reset and no listeners. Holders must
/// drop their handles when it is released: the object lives on in its pool.
class VUnit : public engine::Component {
public:
    /// The next serial number; each `Init` takes one. Unique for the life of the process.
    static inline std::int32_t HASH_ID = 1;
    static inline std::int32_t ACTION_ID = 1;

    /// The motion saved by `Freeze`.
    struct FreezedRigidBodyData {
        glm::vec3 velocity{0};
        glm::vec3 angularVelocity{0};
        bool isEnabled = false;
    };

    // Parts of the template.
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::SphereCollider> outCol;
    engine::Ref<engine::SphereCollider> inCol;
    engine::Ref<engine::Object> model;
    /// Shown while an item aims at the piece.
    engine::Ref<engine::Object> widSelect;
    /// Shown in coin stages.
    engine::Ref<engine::Object> widCoin;
    engine::Ref<Tavik::AnimationEndListener> animBody;
    /// Shown while the piece flies after a shot.
    engine::Ref<engine::Object> widTrail;
    /// Seconds the trail stays after the first contact.
    float trailDuration = 1.5f;

    engine::Color tweenFlashColor = engine::Color::White();
    float tweenFlashDuration = 0.52f;
    int tweenFlashOvershoot = 5;
    float tweenFlashPeriod = 0.06f;
    float tweenSpawnDuration = 0.54f;
    /// Empty: a back-out ease.
    engine::Curve tweenSpawnEase;
    bool useTweenScale = false;
    float tweenScaleDelayBeforeMin = 0.1f;
    float tweenScaleDelayBeforeMax = 1.5f;
    float tweenScaleDelayAfterMin = 0.1f;
    float tweenScaleDelayAfterMax = 0.5f;
    float tweenScaleMax = 1.12f;
    float tweenScaleMaxDuration = 1.3f;
    /// Empty: a sine in-out ease.
    engine::Curve tweenScaleMaxEase;
    float tweenScaleMin = 0.91f;
    float tweenScaleMinDuration = 1.3f;
    engine::Curve tweenScaleMinEase;

    /// Runs once, just before the piece goes back to its pool, and is then cleared.
    engine::Callback<> onReleased;

    void Describe(engine::Fields& fields) override;

    // Queries -------------------------------------------------------------------------------

    UnitType type() const { return unitType; }
    /// The grade, 1 to 7 for balls.
    int shape() const { return unitShape; }
    std::int32_t hash() const { return hashId; }
    void setHash(std::int32_t value) { hashId = value; }
    UnitState state() const { return unitState; }
    void setState(UnitState value) { unitState = value; }
    int delay() const { return delayValue; }
    void setDelay(int value) { delayValue = value; }
    UnitBehaviorType behavior() const { return behaviorType; }
    void setBehavior(UnitBehaviorType value) { behaviorType = value; }
    /// Settled in play: grown in, not being removed.
    bool isReady() const { return ready; }
    void setIsReady(bool value) { ready = value; }
    /// Its removal has begun; a piece is killed at most once.
    bool willRemove() const { return removing; }
    void setWillRemove(bool value) { removing = value; }
    /// The size of the merge group that removed it; 1 otherwise.
    int scoreMultiply() const { return multiply; }
    /// From the shot until its first contact.
    bool isWaitHitOther() const { return waitHitOther; }
    /// May join a merge group: carries no marker, or an attack mark.
    bool canConnect() const { return connectable; }
    bool isInside() const { return inside; }
    bool isFreezed() const { return freezed; }
    const std::optional<FreezedRigidBodyData>& freezedRigidBodyData() const { return frozenMotion; }
    engine::Object* lookTarget() const { return lookAt.TryGet(); }
    UnitBallBehavior* unitBehavior() const { return marker.TryGet(); }

    engine::Rigidbody* body() const { return rigidBody.TryGet(); }
    virtual float radius() const { return 1; }
    /// The x of the local scale.
    float scale() const;
    glm::vec3 pos() const;
    float x() const { return pos().x; }
    float y() const { return pos().y; }
    glm::vec3 velocity() const;
    float vx() const { return velocity().x; }
    float vy() const { return velocity().y; }
    /// Whether the outer collider is enabled (false without one).
    virtual bool isEnabled() const;
    /// Switches the outer and the inner collider together.
    virtual void setIsEnabled(bool enabled);
    virtual std::string_view animNameIdle() const { return {}; }
    virtual std::string_view animNameDead() const { return {}; }
    /// "UNIT:<kind>:<grade>", as "UNIT:Ball:3".
    virtual std::string ToString() const;

    /// Raised by `OnCollisionAfterPlace` (piece, touched piece, false).
    engine::Relay<VUnit&, VUnit*, bool>& onHitted() { return hitted; }
    /// The shot piece's first contact with anything but an attackable boss: (piece, the touched
    /// piece or null).
    engine::Relay<VUnit&, VUnit*>& onShooted() { return shooted; }
    /// The shot piece's first contact with an attackable boss.
    engine::Relay<VUnit&, VObstacle&>& onAttacked() { return attacked; }

    /// Both pieces exist and both may connect.
    static bool CanConnect(const VUnit* a, const VUnit* b);
    static void ResetInitialHash();
    static void ResetActionId(std::int32_t actionId);

    // Life ----------------------------------------------------------------------------------

    /// Prepares a piece just taken from its pool: a new serial number, ready, colliders on, at
    /// rest and dynamic, breathing and idle clip started.
    virtual void Init(UnitState state, engine::Object* lookTarget);
    /// The grow-in: not ready and kinematic for `tweenSpawnDuration`, from 5 % of its size,
    /// moving to `pos` on the way.
    void Spawn(const glm::vec3& pos);
    void Spawn();
    /// Turns the piece into a flying shot under `parent`; the caller then gives the impulse.
    virtual void Shoot(engine::Object* parent, engine::Object* lookTarget);

    /// Nothing while frozen, nor when `min` > 0 and the force is no stronger than `min`.
    void AddForce(const glm::vec3& force, engine::ForceMode mode, bool isRelative = false, float min = 0);
    /// Adds to the first two components of the velocity (the saved one while frozen); nothing
    /// when `min` > 0 and the result is no faster than `min`.
    void AddVelocity(float x, float y, float min = 0);
    /// While frozen, only the saved velocity changes.
    void SetVelocity(const glm::vec3& velocity);
    void ResetVelocity();
    void ResetAngularVelocity();
    /// Both resets, when `force` or while the piece is inside the field.
    void ResetAllVelocity(bool force);
    void SetOutside() { inside = false; }
    void SetInside() { inside = true; }

    /// Saves the motion and stills the piece: no collisions, kinematic, breathing paused.
    void Freeze();
    /// Resumes at rest (the saved motion is dropped); dynamic unless anchored.
    void Unfreeze();

    /// Takes a marker already placed under the piece; an anchor pins the piece.
    void AddBehavior(UnitBallBehavior& unitBehavior);
    /// Returns the marker to its pool; an anchored piece becomes movable again.
    void RemoveBehavior();

    void SetScoreMultiply(int value) { multiply = value; }
    void SetCoinMode();
    void ToggleSelect(bool visible);
    void PlayAnimIdle();
    void PlayAnimDead(engine::Callback<> onFinished);
    /// A jelly wobble of the picture alone (the body keeps its size, so play is untouched):
    /// squashed by `amount` at once, then springing back. A new wobble replaces a running one.
    void Wobble(float amount);

    /// Removes the piece: the kinds flash first, the base recycles at once. `onComplete`, then
    /// `onReleased`, run just before the object goes back to its pool.
    virtual void Release(engine::Callback<> onComplete = {});
    /// Recycles at once, skipping any removal flash.
    void ForceRelease() { Release_({}); }
    /// Resets the piece and returns it to its pool.
    virtual void Release_(engine::Callback<> onComplete);

    /// `other` exists and has the same kind and grade.
    bool Equals(const VUnit* other) const;

    /// The first contact after a shot: stops the piece and raises one event.
    void OnCollisionAfterShoot(const engine::Collision& collision);
    /// Raises `onHitted` when the touched object is a piece.
    void OnCollisionAfterPlace(const engine::Collision& collision);

protected:
    void CollisionBegan(const engine::Collision& collision) override;
    void Destroyed() override;

    /// Step 1 of a flashing removal: the piece stops taking part in play.
    void BeginRemoval();
    void KillTweens();

private:
    void StartBreathing();
    void PauseBreathing();
    void ResumeBreathing();
    void HideTrail();
    void RecomputeCanConnect();
    void SetKinematic(bool kinematic);

    UnitType unitType = UnitType::Ball;
    int unitShape = 1;
    std::int32_t hashId = 0;
    UnitState unitState = static_cast<UnitState>(0);
    int delayValue = 0;
    UnitBehaviorType behaviorType = UnitBehaviorType::None;
    bool ready = false;
    bool removing = false;
    int multiply = 0;
    bool waitHitOther = false;
    bool connectable = false;
    bool inside = true;
    bool freezed = false;
    std::optional<FreezedRigidBodyData> frozenMotion;
    engine::Ref<engine::Object> lookAt;
    engine::Ref<UnitBallBehavior> marker;
    engine::Ref<engine::Tween> tweenScale;
    engine::Ref<engine::Tween> tweenSpawn;
    engine::Ref<engine::Tween> tweenWobble;
    Tavik::Task taskTrail;
    glm::vec3 cv{0};

    engine::Relay<VUnit&, VUnit*, bool> hitted;
    engine::Relay<VUnit&, VUnit*> shooted;
    engine::Relay<VUnit&, VObstacle&> attacked;
};
