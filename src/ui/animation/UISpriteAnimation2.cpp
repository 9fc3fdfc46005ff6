/*
 * Turns elapsed time into whole frame steps and carries the remainder over: at rate 10, 0.25 s
 * advances two frames and keeps 0.05 s.
 */
#include "ui/animation/UISpriteAnimation2.h"

namespace Tavik {

void UISpriteAnimation2::Step(float realDelta) {
    gathered += realDelta;
    const float frameTime = rate > 0 ? 1.0f / static_cast<float>(rate) : 0.0f;
    while (gathered > frameTime) {
        if (frameTime > 0)
            gathered -= frameTime;
        else
            gathered = 0;
        if (++index >= frameCount()) {
            index = 0;
            active = loop;
            // The loop setting goes into active first, so a handler that stops or restarts the
            // animation has the last word.
            onComplete.Invoke();
        }
        if (active)
            ShowFrame();
    }
}

}  // namespace Tavik
