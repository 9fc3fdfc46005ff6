// The piece's grow-in, idle breathing and wobble.
#include "engine/animation/Tweens.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/math/MathUtil.h"
#include "game/field/VUnit.h"

namespace {

/// Eases a tween by an authored curve, or by `fallback` when none was authored.
void EaseBy(engine::Tween& tween, const engine::Curve& curve, engine::Ease fallback) {
    if (curve.empty())
        tween.SetEase(fallback);
    else
        tween.SetEase(curve);
}

}  // namespace

void VUnit::KillTweens() {
    if (tweenSpawn)
        tweenSpawn->Kill();
    if (tweenScale)
        tweenScale->Kill();
    // Cleared so that later pause, resume and kill calls find no tween instead of a dead one.
    tweenSpawn = nullptr;
    tweenScale = nullptr;
    if (tweenWobble)
        tweenWobble->Kill();
    tweenWobble = nullptr;
    // A wobble cut short would leave the picture squashed. The object's own scale, which growth
    // and breathing animate, is left as it is.
    if (model)
        model->setLocalScale(glm::vec3(1));
}

void VUnit::Wobble(float amount) {
    if (!model)
        return;
    if (tweenWobble)
        tweenWobble->Kill();
    // Set outright, not added to the current scale, so repeated wobbles don't build up. An
    // `amount` of 0.22 gives 1.22 wide and 0.78 high.
    model->setLocalScale({1 + amount, 1 - amount, 1});
    engine::Tween& spring = engine::Tweens::Scale(*model, glm::vec3(1), 0.5f);
    spring.SetEase(engine::Ease::OutElastic);
    tweenWobble = &spring;
}

// One cycle is pause, swell, shrink, pause: with draws of 0.8 s and 0.3 s, the default durations
// make 0.8 + 1.3 + 1.3 + 0.3 = 3.7 s.
void VUnit::StartBreathing() {
    // The pauses are drawn once per initialisation, not per breath.
    const float before = Tavik::MathUtil::RandomRangeFloat(tweenScaleDelayBeforeMin, tweenScaleDelayBeforeMax);
    const float after = Tavik::MathUtil::RandomRangeFloat(tweenScaleDelayAfterMin, tweenScaleDelayAfterMax);
    engine::Sequence& loop = engine::Tweens::NewSequence();
    loop.SetTarget(*this);
    loop.AppendInterval(before);
    // Scales the whole object, while `Wobble` scales `model`, so both can run at once without
    // overwriting each other.
    auto& swell = engine::Tweens::Scale(object(), tweenScaleMax, tweenScaleMaxDuration);
    EaseBy(swell, tweenScaleMaxEase, engine::Ease::InOutSine);
    loop.Append(swell);
    auto& shrink = engine::Tweens::Scale(object(), tweenScaleMin, tweenScaleMinDuration);
    EaseBy(shrink, tweenScaleMinEase, engine::Ease::InOutSine);
    loop.Append(shrink);
    loop.AppendInterval(after);
    // The loop has no end of its own; `KillTweens` has to stop it.
    loop.SetLoops(-1, engine::LoopType::Restart);
    tweenScale = &loop;
}

// Keeps the handle, so `ResumeBreathing` carries on with the same loop and the same drawn pauses.
void VUnit::PauseBreathing() {
    if (tweenScale)
        tweenScale->Pause();
}

void VUnit::ResumeBreathing() {
    if (tweenScale)
        tweenScale->Play();
}

// Call it after `Init`, which would kill the grow-in and mark the piece ready at once.
void VUnit::Spawn() {
    SetKinematic(true);
    ready = false;
    // Breathing writes the same scale as the grow-in, so the two must not run together.
    PauseBreathing();
    object().setLocalScale(glm::vec3(0.05f));
    if (tweenSpawn)
        tweenSpawn->Kill();
    engine::Sequence& grow = engine::Tweens::NewSequence();
    grow.SetTarget(*this);
    auto& scaleUp = engine::Tweens::Scale(object(), 1.0f, tweenSpawnDuration);
    EaseBy(scaleUp, tweenSpawnEase, engine::Ease::OutBack);
    grow.Insert(0, scaleUp);
    grow.OnComplete(engine::Callback<>(this, [this] {
        ready = true;
        tweenSpawn = nullptr;
        // A piece frozen while it grew stays still until it is unfrozen.
        SetKinematic(behaviorType == UnitBehaviorType::Anchor || freezed);
        // For a frozen piece, `Unfreeze` restarts the breathing instead.
        if (!freezed)
            ResumeBreathing();
    }));
    tweenSpawn = &grow;
}

// `Spawn()` always leaves a fresh sequence in `tweenSpawn`, which makes the dereference and the
// cast below valid. As part of that sequence, the move is also stopped by `KillTweens`.
void VUnit::Spawn(const glm::vec3& target) {
    Spawn();
    auto& move = engine::Tweens::Move(object(), target, tweenSpawnDuration);
    EaseBy(move, tweenSpawnEase, engine::Ease::OutBack);
    // Joined to the grow-in that has not started yet, so both run from time 0.
    static_cast<engine::Sequence&>(*tweenSpawn).Insert(0, move);
}
