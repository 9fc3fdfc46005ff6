#pragma once

#include "engine/animation/ValueTween.h"
#include "engine/core/Color.h"

namespace engine::widgets {
class Element;
class ProgressBar;
class Widget;
}  // namespace engine::widgets

/// Tweens of the tweening library on widgets. Each runs from the value now to the end value on
/// scaled game time, targets the widget (so it dies quietly with it) and is returned for settings.
namespace Tavik::MotionTweenExtension {

engine::ValueTween<engine::Color>& AnimateColor(engine::widgets::Widget& widget, engine::Color endValue,
                                                float duration);
/// The alpha of a widget or a panel.
engine::ValueTween<float>& AnimateAlpha(engine::widgets::Element& widget, float endValue, float duration);
engine::ValueTween<float>& AnimateProgress(engine::widgets::ProgressBar& bar, float endValue, float duration);

}  // namespace Tavik::MotionTweenExtension
