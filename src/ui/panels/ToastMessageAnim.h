#pragma once

#include <glm/vec3.hpp>

#include "foundation/task/Task.h"
#include "ui/panels/ToastMessage.h"

namespace Tavik {

/// A toast that plays a clip and ends when the clip's time is up.
class ToastMessageAnim : public ToastMessage {
public:
    /// The clip player (an `IClipPlayer`) on the toast.
    engine::Ref<engine::Component> anim;
    /// The local position the toast is shown at.
    glm::vec3 pos{0, 0, 0};

    void Describe(engine::Fields& fields) override;
    /// Moves to `pos`, plays the clip and calls `onEnded` after the clip's length in game time.
    void Show(engine::Callback<> onEnded = {}) override;
    /// Stops the clip and the pending end: a stopped toast never ends.
    void Stop() override;

private:
    Task delayCall;
};

}  // namespace Tavik
