/*
 * Polls for the back key and passes a press to the target if it is still alive and can go back.
 */
#include "ui/panels/BackButtonController.h"

#include "engine/input/Input.h"
#include "ui/panels/IBackButtonTarget.h"

namespace Tavik {

void BackButtonController::Init(IBackButtonTarget& backButtonTarget) {
    target = &backButtonTarget;
    auto* tracked = dynamic_cast<engine::Tracked*>(&backButtonTarget);
    targetLife = tracked ? tracked->lifeToken() : nullptr;
}

IBackButtonTarget* BackButtonController::backButtonTarget() const {
    // A target that is not tracked has no life token and is returned as it is, so it must outlive
    // this controller.
    if (targetLife && !targetLife->alive)
        return nullptr;
    return target;
}

void BackButtonController::Frame() {
    if (!engine::Input::Exists() || !engine::Input::Get().backPressed())
        return;
    IBackButtonTarget* handler = backButtonTarget();
    if (handler && handler->CanGoBack())
        handler->GoBack();
}

}  // namespace Tavik
