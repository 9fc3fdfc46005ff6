#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
}

namespace Tavik {

/// A component that hears the end events it adds to clips. Clip events call handlers on the
/// animation's own object; a receiver on another object hears them through a relay.
class ClipEventReceiver {
public:
    virtual ~ClipEventReceiver() = default;
    /// Handles the events this receiver adds ("OnEnd", "OnAnimationEvent"); ignores the others.
    virtual void OnClipEvent(const engine::ClipEvent& event) = 0;
};

/// Sits on an animation's object and hands the end events of its clips to receivers on other
/// objects. Added by the receivers themselves when they play a clip of an animation elsewhere.
class ClipEventRelay : public engine::Component {
public:
    /// Makes sure that `receiver` hears the events of `animation`: nothing when both are on one
    /// object, else a relay on the animation's object that lists the receiver.
    template <class R>
    static void Route(engine::Animation& animation, R& receiver) {
        Route(animation, receiver, static_cast<ClipEventReceiver&>(receiver));
    }

    /// The handler that the clip events call.
    void Forward(const engine::ClipEvent& event);

private:
    static void Route(engine::Animation& animation, engine::Component& component, ClipEventReceiver& receiver);

    struct Entry {
        engine::Ref<engine::Component> component;
        ClipEventReceiver* receiver;
    };
    std::vector<Entry> receivers;
};

}  // namespace Tavik
