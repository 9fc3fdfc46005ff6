/*
 * Ends a toast by time rather than by watching the clip: `Show` starts the clip and a delayed call
 * of equal length, and `Stop` cancels both.
 */
#include "ui/panels/ToastMessageAnim.h"

#include "engine/core/Object.h"
#include "foundation/task/TaskUtil.h"
#include "ui/panels/IClipPlayer.h"

namespace Tavik {

void ToastMessageAnim::Describe(engine::Fields& fields) {
    ToastMessage::Describe(fields);
    fields("anim", anim)("pos", pos);
}

void ToastMessageAnim::Show(engine::Callback<> callback) {
    ended = false;
    onEnded = callback;
    object().setLocalPosition(pos);
    auto* clip = dynamic_cast<IClipPlayer*>(anim.TryGet());
    if (clip)
        clip->Play();
    // A repeated `Show` cancels the earlier wait, so only the latest callback is due.
    delayCall.Stop();
    delayCall = TaskUtil::DelayCall(clip ? clip->clipLength() : 0.0f, std::move(callback));
}

void ToastMessageAnim::Stop() {
    onEnded = {};
    if (auto* clip = dynamic_cast<IClipPlayer*>(anim.TryGet()))
        clip->Stop();
    delayCall.Stop();
    delayCall = {};
}

}  // namespace Tavik
