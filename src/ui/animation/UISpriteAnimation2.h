#pragma once

#include "engine/core/Callback.h"
#include "engine/widgets/FrameAnimation.h"

namespace Tavik {

/// The toolkit's frame animation with an end-of-pass event. Time is real time, at most one second
/// of it a frame, so a stall does not fast-forward through many passes.
class UISpriteAnimation2 : public engine::widgets::FrameAnimation {
public:
    /// Runs at the end of every pass; a handler may stop or restart the animation.
    engine::CallbackList<> onComplete;

    void ClearEventHandles() { onComplete.Clear(); }

protected:
    void Step(float realDelta) override;
};

}  // namespace Tavik
