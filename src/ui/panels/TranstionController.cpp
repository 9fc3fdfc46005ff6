/*
 * Fades a black cover by running one colour tween forward in both directions; only the alpha ends
 * differ. `Enter` and `Exit` go through `Fade`, which stores the callback, and the tween's finish
 * event hands it back through the base's `OnFinished`.
 */
#include "ui/panels/TranstionController.h"

#include "engine/core/Object.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik {

void TranstionController::Describe(engine::Fields& fields) {
    TranstionControllerBase::Describe(fields);
    fields("tweenColor", tweenColor);
}

engine::widgets::SpriteWidget* TranstionController::sprite() const {
    return coverSprite.TryGet();
}

void TranstionController::Created() {
    for (engine::Object* child : object().children())
        if (auto* found = child->GetComponentInChildren<engine::widgets::SpriteWidget>(true)) {
            coverSprite = found;
            break;
        }
    if (auto* tween = tweenColor.TryGet()) {
        // Handlers already on the tween are dropped, so after this its finish event leads only to
        // `OnFinished`.
        tween->onFinished.Clear();
        tween->onFinished.Add({this, &TranstionController::OnFinished});
    }
}

void TranstionController::ToggleVisible(bool visible) {
    SceneObjectExtension::ToggleActive(object(), visible);
    if (auto* tween = tweenColor.TryGet())
        tween->setEnabled(visible);
}

void TranstionController::Enter(engine::Callback<> callback) {
    Fade(enterDuration, 1, 0, std::move(callback));
}

void TranstionController::Exit(engine::Callback<> callback) {
    Fade(exitDuration, 0, 1, std::move(callback));
}

void TranstionController::Fade(float duration, float fromAlpha, float toAlpha, engine::Callback<> callback) {
    // Stored before anything else, because without a tween `OnFinished` runs a few lines below and
    // needs it.
    SetPending(std::move(callback));
    object().setActive(true);
    engine::widgets::ColorTween* tween = tweenColor.TryGet();
    if (!tween) {
        OnFinished();
        return;
    }
    tween->duration = duration;
    tween->from = engine::Color{0, 0, 0, fromAlpha};
    tween->to = engine::Color{0, 0, 0, toAlpha};
    // Started and then rewound, so a fade that interrupts another begins at its own `from`.
    tween->PlayForward();
    tween->ResetToBeginning();
}

}  // namespace Tavik
