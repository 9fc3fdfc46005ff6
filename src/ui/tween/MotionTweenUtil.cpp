/*
 * Tweens the global time scale, schedules delayed calls and maps library eases to the integer
 * codes of authored settings and back. The two conversions share one pair of bounds, so they stay
 * inverse for the eased kinds.
 */
#include "ui/tween/MotionTweenUtil.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"

namespace Tavik::MotionTweenUtil {

namespace {
constexpr int kFirstEased = static_cast<int>(engine::Ease::InSine);
constexpr int kLastEased = static_cast<int>(engine::Ease::InOutBounce);
}  // namespace

engine::ValueTween<float>& AnimateTimeScale(float timeScale, float duration) {
    auto& tween =
        engine::Tweens::To<float>([] { return engine::Time::timeScale(); },
                                  [](const float& scale) { engine::Time::setTimeScale(scale); }, timeScale, duration);
    tween.SetRealtime(true);
    return tween;
}

engine::Tween& DelayedCall(float delay, engine::Callback<> func) {
    return engine::Tweens::DelayedCall(delay, std::move(func), true);
}

engine::Tween& DelayCall(float delay, engine::Callback<> func) {
    return DelayedCall(delay, std::move(func));
}

int ConvertEaseType(engine::Ease ease) {
    const int kind = static_cast<int>(ease);
    return kind >= kFirstEased && kind <= kLastEased ? kind - 1 : 0;
}

engine::Ease ConvertEaseType(int easeType) {
    // Checked before the cast, so a stray authored number never becomes an ease outside the range:
    // code 30 gives kLastEased, 31 gives Linear.
    if (easeType >= kFirstEased - 1 && easeType <= kLastEased - 1)
        return static_cast<engine::Ease>(easeType + 1);
    return engine::Ease::Linear;
}

}  // namespace Tavik::MotionTweenUtil
