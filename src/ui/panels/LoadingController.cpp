/*
 * Drives the loading mask with one tween and reports the end through `Complete`. Opening and
 * Closing leave that to the tween's finish event, hooked up in `Created`; Opened, Closed and a
 * missing mask complete inside `Init` itself.
 */
#include "ui/panels/LoadingController.h"

#include <utility>

#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTween.h"

namespace Tavik {

void LoadingController::Describe(engine::Fields& fields) {
    LoadingControllerBase::Describe(fields);
    fields("animMask", animMask)("widLoading", widLoading);
}

void LoadingController::Created() {
    if (auto* mask = animMask.TryGet()) {
        mask->setEnabled(false);
        mask->onFinished.Add({this, &LoadingController::Complete});
    }
}

void LoadingController::Init(LoadingState state, engine::Callback<> done) {
    setState(state);
    callback = std::move(done);
    engine::widgets::WidgetTween* mask = animMask.TryGet();
    switch (state) {
        case LoadingState::Opening:
            // Without a mask there is no finish event to wait for, so the break leads to
            // `Complete`, which moves Opening on to Opened.
            if (!mask)
                break;
            mask->ResetToBeginning();
            mask->setFactor(0);
            mask->setEnabled(true);
            mask->PlayForward();
            return;
        case LoadingState::Opened:
            if (mask) {
                // Disabled first, so a tween still running from an earlier `Init` does not move
                // the mask off its end.
                mask->setEnabled(false);
                mask->Sample(1, true);
            }
            break;
        case LoadingState::Closing:
            if (!mask)
                break;
            mask->setFactor(1);
            mask->setEnabled(true);
            mask->PlayReverse();
            return;
        case LoadingState::Closed:
            if (mask) {
                mask->setEnabled(false);
                mask->Sample(0, true);
            }
            break;
        default: return;
    }
    Complete();
}

void LoadingController::Complete() {
    if (state() == LoadingState::Opening)
        setState(LoadingState::Opened);
    else if (state() == LoadingState::Closing)
        setState(LoadingState::Closed);
    // Emptied before the call, so a callback that starts a new `Init` keeps the callback it passes
    // there.
    engine::Callback<> done = std::exchange(callback, {});
    done();
}

}  // namespace Tavik
