#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/Curve.h"
#include "engine/animation/PathTween.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Tween;
}

class GameEnvironment;

/// A flying effect: an object that flies from one point to another, straight or along a sideways
/// curve, swelling at the start and shrinking at the end, and then calls back. It carries removed
/// mission pieces to the mission icon and missiles to the boss, and returns itself to its pool.
class VVfxProjectile : public engine::Component {
public:
    /// Turn toward the target at the start.
    bool useLookUp = true;
    float lookAngleAdd = 90;
    float tweenMoveDuration = 0.5f;
    /// Empty: a quadratic in-out ease.
    engine::Curve tweenMoveEase;
    bool useCurvedMove = false;
    engine::PathType tweenCurvePathType = engine::PathType::CatmullRom;
    engine::PathMode tweenCurvePathMode = engine::PathMode::Ignore;
    int tweenCurveResolution = 7;
    /// Where along the flight the bend points sit, as a fraction.
    float tweenCurveDist = 0.25f;
    float tweenCurveOffsetMin = 0.5f;
    float tweenCurveOffsetMax = 1.8f;
    /// Keep facing the target along the curve.
    bool useCurveLookAt = false;
    bool useTweenScale = true;
    float tweenScaleUp = 1.4f;
    float tweenScaleUpDuration = 0.15f;
    engine::Curve tweenScaleUpEase;
    float tweenScaleDn = 0.4f;
    float tweenScaleDnDuration = 0.25f;
    engine::Curve tweenScaleDnEase;

    void Describe(engine::Fields& fields) override;

    /// Back to the pool, its flight stopped; with `removeFromEnv` the play field forgets it first.
    virtual void Release(bool removeFromEnv);
    /// Starts the flight from `from` to `to`. `onFinished` runs once the flight and its shrink have
    /// ended, after the effect went back to its pool.
    virtual VVfxProjectile& Init(GameEnvironment& env, const glm::vec3& from, const glm::vec3& to,
                                 engine::Callback<> onFinished);
    bool IsLive() const;

    /// The rotations that bend a curved flight to the right (-90 degrees about z) and left.
    static glm::quat sideR();
    static glm::quat sideL();
    /// The points of a curved flight, given its two bend offsets.
    std::vector<glm::vec3> CurvePoints(const glm::vec3& from, const glm::vec3& to, float r1, float r2) const;

protected:
    void Destroyed() override;

private:
    void Arrived(engine::Callback<> onFinished);

    engine::Ref<GameEnvironment> env;
    engine::Ref<engine::Tween> tweenMove;
};

class VfxProjectileBall : public VVfxProjectile {};
class VfxProjectileKey : public VVfxProjectile {};
class VfxProjectileMissile : public VVfxProjectile {};
class VfxProjectileObstacle : public VVfxProjectile {};
