#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace engine::widgets {

/// Moves its object's local position toward `target` a little each frame, quickly at first and
/// slower as it nears, and snaps onto it when within 0.01 units; it then disables itself and runs
/// `onFinished`. On a scroll view's object it moves the content through the scroll view, so that
/// the clip region stays put. Real time: a paused game still scrolls.
///
/// `strength` sets the pace: each second the distance left shrinks by the factor e^strength. A
/// strength of 0 or less (or not a number) arrives at once.
class SpringPanel : public Component {
public:
    glm::vec3 target{0};
    float strength = 10;
    /// Runs on arrival; stays set for the next spring unless cleared.
    Callback<> onFinished;

    void Describe(Fields& fields) override;

    /// Starts (or redirects) the spring on `object`, adding one when it has none.
    static SpringPanel& Begin(Object& object, const glm::vec3& target, float strength);

    /// One step of `deltaTime` seconds; the late frame hook calls it with the frame's real time.
    void Advance(float deltaTime);

protected:
    void LateFrame() override;
};

}  // namespace engine::widgets
