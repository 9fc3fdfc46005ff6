/*
 * Starts tweens that drive a widget's colour, an element's alpha or a progress bar's value. Each
 * function gives the tween library a getter and a setter that capture a Ref and test it on every
 * call, so a widget that goes away mid-tween is neither read nor written. The tween is then given
 * its target and handed back by reference for further settings.
 */
#include "ui/tween/MotionTweenExtension.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Ref.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"

namespace Tavik::MotionTweenExtension {

engine::ValueTween<engine::Color>& AnimateColor(engine::widgets::Widget& widget, engine::Color endValue,
                                                float duration) {
    engine::Ref<engine::widgets::Widget> ref(widget);
    auto& tween = engine::Tweens::To<engine::Color>([ref] { return ref ? ref->color : engine::Color::White(); },
                                                    [ref](const engine::Color& c) {
                                                        if (ref)
                                                            ref->color = c;
                                                    },
                                                    endValue, duration);
    tween.SetTarget(widget);
    return tween;
}

engine::ValueTween<float>& AnimateAlpha(engine::widgets::Element& widget, float endValue, float duration) {
    engine::Component& component = widget.elementComponent();
    engine::Ref<engine::Component> ref(component);
    // This raw pointer cannot tell whether the element still exists. The ref to its component
    // answers for it, so both lambdas must test ref before they touch element.
    engine::widgets::Element* element = &widget;
    auto& tween = engine::Tweens::To<float>([ref, element] { return ref ? element->alpha() : 0.0f; },
                                            [ref, element](const float& a) {
                                                if (ref)
                                                    element->setAlpha(a);
                                            },
                                            endValue, duration);
    tween.SetTarget(component);
    return tween;
}

engine::ValueTween<float>& AnimateProgress(engine::widgets::ProgressBar& bar, float endValue, float duration) {
    engine::Ref<engine::widgets::ProgressBar> ref(bar);
    auto& tween = engine::Tweens::To<float>([ref] { return ref ? ref->value() : 0.0f; },
                                            [ref](const float& v) {
                                                if (ref)
                                                    ref->setValue(v);
                                            },
                                            endValue, duration);
    tween.SetTarget(bar);
    return tween;
}

}  // namespace Tavik::MotionTweenExtension
