/*
 * Flies one pooled object from a start point to a target as a single tween sequence, then hands it
 * back to the pool and calls the caller. `Init` resets the object, picks a straight move or a path
 * through `CurvePoints`, and puts the swell and shrink on the same timeline. When the whole
 * sequence completes, `Arrived` releases the object before it runs the callback. `tweenMove` holds
 * the running flight, so that a new `Init`, a `Release` or destruction can kill it.
 */
#include "game/field/VVfxProjectile.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"
#include "foundation/math/MathUtil.h"
#include "foundation/pool/ObjectPool.h"
#include "game/field/GameEnvironment.h"

namespace {

// `fallback` is used only when the curve is empty, so a curve set on the component wins over the
// built-in ease.
void EaseBy(engine::Tween& tween, const engine::Curve& curve, engine::Ease fallback) {
    if (curve.empty())
        tween.SetEase(fallback);
    else
        tween.SetEase(curve);
}

// Tests each axis by itself, so the margin is a box and not a sphere: (0.005, -0.005, 0) passes,
// (0.02, 0, 0) does not.
bool NearOrigin(const glm::vec3& p) {
    return std::fabs(p.x) <= 0.01f && std::fabs(p.y) <= 0.01f && std::fabs(p.z) <= 0.01f;
}

}  // namespace

void VVfxProjectile::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("useLookUp", useLookUp)("lookAngleAdd", lookAngleAdd)("tweenMoveDuration", tweenMoveDuration)(
        "tweenMoveEase", tweenMoveEase)("useCurvedMove", useCurvedMove)("tweenCurvePathType", tweenCurvePathType)(
        "tweenCurvePathMode", tweenCurvePathMode)("tweenCurveResolution", tweenCurveResolution)(
        "tweenCurveDist", tweenCurveDist)("tweenCurveOffsetMin", tweenCurveOffsetMin)(
        "tweenCurveOffsetMax", tweenCurveOffsetMax)("useCurveLookAt", useCurveLookAt)("useTweenScale", useTweenScale)(
        "tweenScaleUp", tweenScaleUp)("tweenScaleUpDuration", tweenScaleUpDuration)(
        "tweenScaleUpEase", tweenScaleUpEase)("tweenScaleDn", tweenScaleDn)(
        "tweenScaleDnDuration", tweenScaleDnDuration)("tweenScaleDnEase", tweenScaleDnEase);
}

glm::quat VVfxProjectile::sideR() {
    return glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
}

glm::quat VVfxProjectile::sideL() {
    return glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
}

// `from` and `to` must differ, since a zero vector can't be normalised; `Init` sends that case to
// the straight move. `r2` matters only for a target at the centre.
std::vector<glm::vec3> VVfxProjectile::CurvePoints(const glm::vec3& from, const glm::vec3& to, float r1,
                                                   float r2) const {
    const glm::vec3 dir = glm::normalize(to - from);
    if (NearOrigin(to)) {
        // Bends sideways, passes beyond the centre and comes back to it.
        const glm::vec3 side = (from.x > 0 ? sideR() : sideL()) * dir;
        // With `from` (3, 0, 0), `to` the origin, a fraction of 0.25 and both offsets 1, `dir` is
        // (-1, 0, 0) and `side` is (0, 1, 0), so the path runs (3, 0, 0), (2.25, 1, 0), (-0.75, 1,
        // 0), (0, 0, 0).
        return {from, glm::mix(from, to, tweenCurveDist) + side * r1, glm::mix(to, -from, tweenCurveDist) + side * r2,
                to};
    }
    const glm::vec3 cross = glm::cross(to - from, -from);
    const glm::vec3 side = (cross.x < 0 ? sideR() : sideL()) * dir;
    return {from, glm::mix(from, to, tweenCurveDist) + side * r1, to};
}

VVfxProjectile& VVfxProjectile::Init(GameEnvironment& field, const glm::vec3& from, const glm::vec3& to,
                                     engine::Callback<> onFinished) {
    env = &field;
    engine::Object& self = object();
    // A reused object may still have the scale its last shrink left, so it is reset before the new
    // tweens are made.
    self.setLocalScale(glm::vec3(1));
    self.SetPositionAndRotation(from, glm::quat(1, 0, 0, 0));
    if (useLookUp) {
        const glm::vec3 d = to - from;
        // 57.29578 turns radians into degrees. A target straight above gives 90, and the default
        // `lookAngleAdd` makes it 180.
        const float angle = std::atan2(d.y, d.x) * 57.29578f + lookAngleAdd;
        self.setRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
    }
    if (tweenMove)
        tweenMove->Kill();
    engine::Sequence& flight = engine::Tweens::NewSequence();
    flight.SetTarget(*this);
    if (!useCurvedMove || glm::length(to - from) == 0) {
        auto& move = engine::Tweens::Move(self, to, tweenMoveDuration);
        EaseBy(move, tweenMoveEase, engine::Ease::InOutQuad);
        flight.Insert(0, move);
    } else {
        const float r1 = Tavik::MathUtil::RandomRangeFloat(tweenCurveOffsetMin, tweenCurveOffsetMax);
        const float r2 = Tavik::MathUtil::RandomRangeFloat(tweenCurveOffsetMin, tweenCurveOffsetMax);
        std::vector<glm::vec3> points = CurvePoints(from, to, r1, r2);
        const engine::PathMode mode = useCurveLookAt ? engine::PathMode::Sidescroller2D : tweenCurvePathMode;
        auto& path =
            engine::Tweens::Path(self, points, tweenMoveDuration, tweenCurvePathType, mode, tweenCurveResolution);
        EaseBy(path, tweenMoveEase, engine::Ease::InOutQuad);
        if (useCurveLookAt) {
            path.SetLookAt(to);
            // Face the next point of the path as each one is passed.
            engine::Ref<engine::Tween> handle = &path;
            // The lambda holds its own copy of `points`, because the local vector is gone by the
            // time waypoints are passed.
            path.OnWaypointChange(engine::Callback<int>(this, [handle, points](int i) {
                if (!handle)
                    return;
                // Capped at the last point: with four points, waypoint 1 looks at point 2 and
                // waypoint 3 at point 3.
                const std::size_t next = std::min(points.size() - 1, static_cast<std::size_t>(i) + 1);
                static_cast<engine::PathTween&>(*handle).SetLookAt(points[next]);
            }));
        }
        flight.Insert(0, path);
    }
    if (useTweenScale) {
        auto& up = engine::Tweens::Scale(self, tweenScaleUp, tweenScaleUpDuration);
        EaseBy(up, tweenScaleUpEase, engine::Ease::OutQuad);
        flight.Insert(0, up);
        auto& down = engine::Tweens::Scale(self, tweenScaleDn, tweenScaleDnDuration);
        EaseBy(down, tweenScaleDnEase, engine::Ease::InQuad);
        // Starts as the move ends and so lengthens the sequence: with the defaults, 0.5 + 0.25 =
        // 0.75 seconds pass before `Arrived` runs.
        flight.Insert(tweenMoveDuration, down);
    }
    flight.OnComplete(engine::Callback<>(this, [this, onFinished] { Arrived(onFinished); }));
    tweenMove = &flight;
    return *this;
}

void VVfxProjectile::Arrived(engine::Callback<> onFinished) {
    // Cleared first, so that `Release` doesn't kill the sequence whose completion is being
    // handled.
    tweenMove = nullptr;
    Release(true);
    // Comes last because the object is already back in the pool, so the callback may start another
    // flight with it.
    onFinished();
}

void VVfxProjectile::Release(bool removeFromEnv) {
    if (removeFromEnv && env)
        env->RemoveVfx(*this);
    env = nullptr;
    // A flight left running would go on moving an object that has returned to the pool.
    if (tweenMove)
        tweenMove->Kill();
    tweenMove = nullptr;
    Tavik::ObjectPool::Recycle(object());
}

bool VVfxProjectile::IsLive() const {
    return Tavik::ObjectPool::IsSpawned(object());
}

void VVfxProjectile::Destroyed() {
    if (tweenMove)
        tweenMove->Kill();
}
