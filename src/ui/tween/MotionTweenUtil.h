#pragma once

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/animation/ValueTween.h"
#include "engine/core/Callback.h"

/// Tweens of the tweening library that belong to no widget, and the ease codes of authored
/// settings.
namespace Tavik::MotionTweenUtil {

/// Tweens the engine's time scale from its value now to `timeScale`. It runs on real time, so that
/// slowing the game down does not slow the tween itself (to 0 it would never arrive).
engine::ValueTween<float>& AnimateTimeScale(float timeScale, float duration);

/// Calls `func` after `delay` seconds of real time, whatever the time scale. The two are the same.
engine::Tween& DelayedCall(float delay, engine::Callback<> func);
engine::Tween& DelayCall(float delay, engine::Callback<> func);

/// The ease code of a library ease: linear 0, sine in 1 ... bounce in-out 30, the library's
/// numbers less one. Unset, linear and every other kind give 0.
int ConvertEaseType(engine::Ease ease);
/// The library ease of an ease code; a code outside 1 to 30 gives linear.
engine::Ease ConvertEaseType(int easeType);

}  // namespace Tavik::MotionTweenUtil
