#include "ui/animation/AnimationComponents.h"

#include "engine/animation/ClipEventRegistry.h"
#include "engine/core/ComponentTypes.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/animation/AnimationRandomPlay.h"
#include "ui/animation/AnimationSequence.h"
#include "ui/animation/ClipEventRelay.h"

namespace Tavik {

void RegisterAnimationComponents(engine::ComponentTypes& types) {
    types.Add<AnimationEndListener>("AnimationEndListener");
    types.Add<AnimationRandomPlay>("AnimationRandomPlay");
    types.Add<AnimationSequence>("AnimationSequence");
    types.Add<ClipEventRelay>("ClipEventRelay");

    static bool listed = false;
    if (listed)
        return;
    listed = true;
    engine::ClipEventRegistry& events = engine::ClipEventRegistry::Shared();
    events.Add<AnimationEndListener>("OnEnd", &AnimationEndListener::OnEnd);
    events.Add<AnimationRandomPlay>("OnEnd", &AnimationRandomPlay::OnEnd);
    events.Add<AnimationSequence>("OnAnimationEvent", &AnimationSequence::OnAnimationEvent);
    events.Add<ClipEventRelay>("OnEnd", &ClipEventRelay::Forward);
    events.Add<ClipEventRelay>("OnAnimationEvent", &ClipEventRelay::Forward);
}

}  // namespace Tavik
