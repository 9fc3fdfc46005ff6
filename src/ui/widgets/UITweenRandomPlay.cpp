/*
 * Takes over a tween at creation and drives it as a chain of single passes. The end of a pass
 * calls back into OnEnd, which uses the remembered style to start the reverse pass at once or to
 * schedule a forward one after a random pause. One task handle holds the pending pause.
 */
#include "ui/widgets/UITweenRandomPlay.h"

#include "foundation/math/MathUtil.h"
#include "foundation/task/TaskUtil.h"

namespace Tavik {

namespace w = engine::widgets;

void UITweenRandomPlay::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("tween", tween)("delayRangeMin", delayRangeMin)("delayRangeMax", delayRangeMax);
}

void UITweenRandomPlay::Created() {
    w::WidgetTween* t = tween.TryGet();
    if (t == nullptr)
        return;
    // The authored style must be read before it is overwritten. Once makes each pass finish, and
    // that finish is what keeps the cycle going.
    authoredStyle = t->style;
    t->style = w::TweenStyle::Once;
    authoredDelay = t->delay;
    t->onFinished.Add(engine::Callback<>(this, &UITweenRandomPlay::OnEnd));
    dir = 1;
    t->PlayForward();
}

void UITweenRandomPlay::Destroyed() {
    // The pending callback uses this component, so it is stopped along with it.
    delayCall.Stop();
    delayCall = {};
}

void UITweenRandomPlay::OnEnd() {
    w::WidgetTween* t = tween.TryGet();
    if (t == nullptr || object().IsBeingDestroyed())
        return;
    delayCall.Stop();
    delayCall = {};
    t->delay = authoredDelay;
    switch (authoredStyle) {
        case w::TweenStyle::Once:
        case w::TweenStyle::Loop: PlayForwardLater(); break;
        case w::TweenStyle::PingPong:
            // For ping-pong, dir runs 1, -1, 1: the pause comes only after the reverse pass.
            if (dir == 1) {
                dir = -1;
                t->PlayReverse();
            } else {
                dir = 1;
                PlayForwardLater();
            }
            break;
    }
}

void UITweenRandomPlay::PlayForwardLater() {
    delayCall =
        TaskUtil::DelayCall(MathUtil::RandomRangeFloat(delayRangeMin, delayRangeMax), engine::Callback<>(this, [this] {
                                delayCall = {};
                                w::WidgetTween* t = tween.TryGet();
                                if (t == nullptr)
                                    return;
                                // A single pass that stands at its end would finish at
                                // once: it starts over.
                                if (t->factor() >= 1)
                                    t->ResetToBeginning();
                                t->PlayForward();
                            }));
}

}  // namespace Tavik
