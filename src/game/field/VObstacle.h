#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/Curve.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/DObstacle.h"
#include "game/data/DObstacleBehavior.h"

namespace engine {
class Object;
class Rigidbody;
class SphereCollider;
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace Tavik {
class AnimationEndListener;
}

/// The base view of a stage's boss at the centre of the field: its kind and look, whether shots
/// hurt it, its life with the life display (one shield image shown at a time and a bar that
/// shrinks), and its turn counter, which makes it act every few counted shots through
/// `onObstacleAction`.
class VObstacle : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::SphereCollider> col;
    /// The shield images, one shown at a time; may be empty.
    std::vector<engine::Ref<engine::Object>> sprShields;
    /// The life bar, drawn sliced or tiled so that its size can change; may be absent.
    engine::Ref<engine::SpriteRenderer> sprProgressBar;
    glm::vec2 sprProgressBarSize{2.114554f, 0.26f};
    float tweenProgressDuration = 0.3f;
    /// Empty: a quadratic out ease.
    engine::Curve tweenProgressEase;
    engine::Ref<Tavik::AnimationEndListener> animBody;
    int life = 0;

    void Describe(engine::Fields& fields) override;

    ObstacleType type() const { return obstacleType; }
    /// The look variant: 1 or 2 for the normal and the big boss.
    int shape() const { return obstacleShape; }
    float radius() const { return obstacleRadius; }
    /// Whether shots and attack marks hurt it.
    bool attackable() const { return isAttackable; }
    float lifeMax() const { return maxLife; }
    int turn() const { return turnCount; }
    const std::optional<DObstacleBehavior>& behaviorData() const { return behaviour; }
    /// The behaviour's kind, `None` without one.
    ObstacleBehaviorType behavior() const;
    engine::Object* lookTarget() const { return lookAt.TryGet(); }
    engine::Rigidbody* body() const { return rigidBody.TryGet(); }
    float scale() const;
    glm::vec3 pos() const;
    float x() const { return pos().x; }
    float y() const { return pos().y; }
    float vx() const;
    float vy() const;
    const glm::vec2& progressSize() const { return targetSize; }

    /// Raised when the boss acts: (its behaviour, how many pieces).
    engine::Relay<const DObstacleBehavior&, int>& onObstacleAction() { return action; }

    /// Full life from the record, the behaviour (may be null), turn 0.
    virtual void Init(const DObstacle& data, const DObstacleBehavior* behavior, bool isBossMode,
                      engine::Object* lookTarget);
    /// Returns the boss to its pool, with no listeners left.
    virtual void Release();
    /// Counts shots; every `turn` of them, while alive and with a behaviour, the boss acts with an
    /// amount drawn from its range.
    virtual void IncrTurn(int incr);
    /// Life and maximum; the bar is full at once.
    virtual void SetLife(int amount);
    /// Changes the life, never below 0. The base never runs `onComplete`.
    virtual void IncrLife(int amount, engine::Callback<> onComplete);
    /// Shields, then bar.
    virtual void UpdateLife();
    /// Replaces the behaviour and restarts the turn count.
    void SetBehavior(const DObstacleBehavior* data);

protected:
    void Destroyed() override;

private:
    /// life / lifeMax in [0, 1]; 0 when the maximum is 0.
    float LifeFraction() const;
    void UpdateLifeShields();
    void UpdateLifeProgressBar();

    ObstacleType obstacleType = ObstacleType::BossNormal;
    int obstacleShape = 1;
    float obstacleRadius = 1;
    bool isAttackable = false;
    float maxLife = 1;
    engine::Ref<engine::Object> lookAt;
    std::optional<DObstacleBehavior> behaviour;
    int turnCount = 0;
    glm::vec2 targetSize{1, 1};
    engine::Ref<engine::Tween> tweenProgress;
    engine::Relay<const DObstacleBehavior&, int> action;
};

/// The boss view of the game: eyes that follow the aim, and its idle, hit and death clips.
class ObstacleBoss : public VObstacle {
public:
    static constexpr const char* ANIM_IDLE = "LAni_boss_idle";
    static constexpr const char* ANIM_HIT = "LAni_boss_hit";
    static constexpr const char* ANIM_DIE = "LAni_boss_die";

    float lookAngleAdd = 90;
    std::vector<engine::Ref<engine::Object>> sprEyes;
    std::vector<engine::Ref<engine::Object>> sprInnerEyes;

    void Describe(engine::Fields& fields) override;

    void Init(const DObstacle& data, const DObstacleBehavior* behavior, bool isBossMode,
              engine::Object* lookTarget) override;
    /// A hit plays the hit clip, then idle again. The hit that takes the last life plays the death
    /// clip once; when it ends the boss hides and `onComplete` runs. Without a clip player nothing
    /// plays and `onComplete` never runs.
    void IncrLife(int amount, engine::Callback<> onComplete) override;

protected:
    void Frame() override;

private:
    void OnDied(engine::Callback<> onComplete);

    glm::vec3 lookDir{0};
    float lookAngle = 0;
};
