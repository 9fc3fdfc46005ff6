#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "ui/animation/SpriteAnimation.h"

namespace Tavik {

/// Plays a sprite animation again and again with random pauses between the passes: after
/// `startDelay` seconds, then `delayRangeMin` to `delayRangeMax` seconds after each pass, all in
/// game time. With `disableOnEnd` the animation's object is hidden during the pauses.
class SpriteAnimationRandomPlay : public engine::Component {
public:
    engine::Ref<SpriteAnimation> anim;
    float startDelay = 0;
    float delayRangeMin = 2;
    float delayRangeMax = 5;
    bool disableOnEnd = false;

    void Describe(engine::Fields& fields) override;

    SpriteAnimation* spriteAnimation() const { return anim.TryGet(); }
    engine::SpriteRenderer* target() const;

    /// Plays a pass now, dropping a pending one.
    void Play();
    void KillDelayCall();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnEnd();
    void PlayAfter(float delay);
    void ShowAnimation(bool shown);

    Task delayCall;
};

}  // namespace Tavik
