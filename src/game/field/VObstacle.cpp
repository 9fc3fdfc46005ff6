/*
 * Runs an obstacle's life, its life displays and its turn-based behaviour. Init sets life and
 * behaviour on a copy, IncrTurn counts turns and dispatches the behaviour through action, and
 * IncrLife changes life and then refreshes the shields and the progress bar, both driven by
 * LifeFraction. Release drops listeners, clip, tween and target before the object is recycled, so
 * a reused copy needs Init again. ObstacleBoss adds idle, hit and die clips on top of the life
 * changes, and eyes that follow the target.
 */
#include "game/field/VObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/math/MathUtil.h"
#include "foundation/pool/ObjectPool.h"
#include "game/field/EyeUtil.h"
#include "ui/animation/AnimationEndListener.h"

void VObstacle::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("body", rigidBody)("col", col)("obstacleType", obstacleType)("shape", obstacleShape)(
        "radius", obstacleRadius)("attackable", isAttackable)("sprShields", sprShields)(
        "sprProgressBar", sprProgressBar)("sprProgressBarSize", sprProgressBarSize)(
        "tweenProgressDuration", tweenProgressDuration)("tweenProgressEase", tweenProgressEase)("animBody", animBody)(
        "life", life);
}

ObstacleBehaviorType VObstacle::behavior() const {
    return behaviour ? behaviour->type : ObstacleBehaviorType::None;
}

// Reads x alone, so it describes the whole object only while the scale is uniform.
float VObstacle::scale() const {
    return object().localScale().x;
}

glm::vec3 VObstacle::pos() const {
    return object().position();
}

float VObstacle::vx() const {
    return rigidBody ? rigidBody->velocity().x : 0;
}

float VObstacle::vy() const {
    return rigidBody ? rigidBody->velocity().y : 0;
}

void VObstacle::Init(const DObstacle& data, const DObstacleBehavior* behaviorRecord, bool isBossMode,
                     engine::Object* target) {
    (void)isBossMode;
    SetLife(data.life);
    lookAt = target;
    SetBehavior(behaviorRecord);
}

void VObstacle::SetBehavior(const DObstacleBehavior* data) {
    if (data)
        behaviour = *data;
    else
        behaviour.reset();
    // The count starts over with a new behaviour, so turns gathered under the old one do not
    // trigger it early.
    turnCount = 0;
}

void VObstacle::Release() {
    // Listeners go first, so that those of this use do not hear the next user of the pooled copy.
    action.RemoveAll();
    if (animBody)
        animBody->Stop();
    if (tweenProgress)
        tweenProgress->Kill();
    tweenProgress = nullptr;
    lookAt = nullptr;
    Tavik::ObjectPool::Recycle(object());
}

void VObstacle::IncrTurn(int incr) {
    if (life <= 0 || !behaviour || behaviour->type == ObstacleBehaviorType::None)
        return;
    turnCount += incr;
    // With turn = 3, calls of 1 dispatch on the third. A single call of 5 also dispatches once,
    // and the surplus is dropped by the reset.
    if (turnCount < behaviour->turn)
        return;
    // Reset before the dispatch, so a change a listener makes to the count is not overwritten
    // afterwards.
    turnCount = 0;
    const int amount = behaviour->amountMin == behaviour->amountMax
                           ? behaviour->amountMax
                           : Tavik::MathUtil::RandomRange(behaviour->amountMin, behaviour->amountMax);
    // The record is copied for the call: a listener may replace the behaviour.
    const DObstacleBehavior record = *behaviour;
    action.Dispatch(record, amount);
}

void VObstacle::SetLife(int amount) {
    life = amount;
    maxLife = static_cast<float>(amount);
    if (sprProgressBar) {
        // The bar snaps to full size here, so the refresh below finds no difference for a positive
        // life and starts no tween.
        targetSize = sprProgressBarSize;
        if (tweenProgress)
            tweenProgress->Kill();
        tweenProgress = nullptr;
        sprProgressBar->size = sprProgressBarSize;
    }
    UpdateLife();
}

void VObstacle::IncrLife(int amount, engine::Callback<> onComplete) {
    (void)onComplete;
    // Life stops at 0 but has no upper limit: healing may take it above maxLife, and LifeFraction
    // then still gives 1.
    life = std::max(0, life + amount);
    UpdateLife();
}

void VObstacle::UpdateLife() {
    UpdateLifeShields();
    UpdateLifeProgressBar();
}

float VObstacle::LifeFraction() const {
    // Guards the division; an obstacle set up with life 0 counts as empty.
    if (maxLife == 0)
        return 0;
    return std::clamp(static_cast<float>(life) / maxLife, 0.0f, 1.0f);
}

void VObstacle::UpdateLifeShields() {
    if (sprShields.empty())
        return;
    const float f = LifeFraction();
    // Picks the one shield to show. With 3 shields, full life gives 3 - 1 = 2, the last entry;
    // half life gives 1.5, which rounds to 2 under the default rounding mode, so entry 1.
    int k = static_cast<int>(std::nearbyint(f * static_cast<float>(sprShields.size()))) - 1;
    // A small remainder can round to nothing: 10 of 100 life with 3 shields gives 0.3, so k = -1.
    // While any life is left the first shield stays; at 0 all are hidden.
    if (k < 0) {
        if (life <= 0) {
            for (auto& shield : sprShields)
                if (shield)
                    shield->setActive(false);
            return;
        }
        k = 0;
    }
    for (std::size_t i = 0; i < sprShields.size(); ++i)
        if (sprShields[i])
            sprShields[i]->setActive(static_cast<int>(i) == k);
}

void VObstacle::UpdateLifeProgressBar() {
    if (!sprProgressBar)
        return;
    if (tweenProgress)
        tweenProgress->Kill();
    tweenProgress = nullptr;
    // The fraction applies to the full width, not the present one: width 4 at 25 of 100 life gives
    // 1. The height is kept.
    targetSize = {sprProgressBarSize.x * LifeFraction(), targetSize.y};
    engine::SpriteRenderer& bar = *sprProgressBar;
    // Differences of up to 0.01 and non-positive durations set the size directly, without a tween.
    if (std::fabs(bar.size.x - targetSize.x) <= 0.01f || tweenProgressDuration <= 0) {
        bar.size = targetSize;
        return;
    }
    engine::Ref<engine::SpriteRenderer> barRef = &bar;
    // The start value is read from the bar itself, not from the previous target. Both lambdas test
    // the reference, as the tween may outlast the bar.
    auto& shrink = engine::Tweens::To<float>([barRef] { return barRef ? barRef->size.x : 0.0f; },
                                             [barRef](const float& w) {
                                                 if (barRef)
                                                     barRef->size.x = w;
                                             },
                                             targetSize.x, tweenProgressDuration);
    shrink.SetTarget(bar);
    if (tweenProgressEase.empty())
        shrink.SetEase(engine::Ease::OutQuad);
    else
        shrink.SetEase(tweenProgressEase);
    tweenProgress = &shrink;
}

void VObstacle::Destroyed() {
    if (tweenProgress)
        tweenProgress->Kill();
}

void ObstacleBoss::Describe(engine::Fields& fields) {
    VObstacle::Describe(fields);
    fields("lookAngleAdd", lookAngleAdd)("sprEyes", sprEyes)("sprInnerEyes", sprInnerEyes);
}

void ObstacleBoss::Init(const DObstacle& data, const DObstacleBehavior* behaviorRecord, bool isBossMode,
                        engine::Object* target) {
    VObstacle::Init(data, behaviorRecord, isBossMode, target);
    if (animBody)
        animBody->Play(ANIM_IDLE);
}

void ObstacleBoss::IncrLife(int amount, engine::Callback<> onComplete) {
    // Taken before the base changes life, to tell the killing hit from later ones.
    const bool wasAlive = life > 0;
    // The base gets an empty callback; the caller's one is kept for the end of the die clip.
    VObstacle::IncrLife(amount, {});
    if (amount >= 0 || !animBody)
        return;
    if (life > 0) {
        // Going back to idle hangs on the end of the hit clip. A hit that leaves life does not
        // call onComplete.
        animBody->Play(ANIM_HIT, engine::Callback<>(this, [this] {
                           if (animBody)
                               animBody->Play(ANIM_IDLE);
                       }));
        return;
    }
    // A boss dies once: hits on a dead boss play nothing and call nothing.
    if (wasAlive)
        animBody->Play(ANIM_DIE, engine::Callback<>(this, [this, onComplete] { OnDied(onComplete); }));
}

void ObstacleBoss::OnDied(engine::Callback<> onComplete) {
    // Hidden before the callback runs. The object is not recycled here; that is left to Release.
    object().setActive(false);
    onComplete();
}

void ObstacleBoss::Frame() {
    if (!lookTarget() || sprEyes.empty())
        return;
    EyeUtil::TurnEyes(sprEyes, *lookTarget(), lookAngleAdd, lookDir, lookAngle);
    EyeUtil::KeepUpright(sprInnerEyes);
}
