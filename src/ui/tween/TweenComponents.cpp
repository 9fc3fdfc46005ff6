/*
 * Registers the tween components under the names content uses for them, here the same as the class
 * names; renaming a class must leave its string alone, or content that uses the old name no longer
 * matches.
 */
#include "ui/tween/TweenComponents.h"

#include "engine/core/ComponentTypes.h"
#include "ui/tween/TweenLabelCounter.h"
#include "ui/tween/TweenPositionProp.h"
#include "ui/tween/TweenProgressBar.h"
#include "ui/tween/TweenSequence.h"

namespace Tavik {

void RegisterTweenComponents(engine::ComponentTypes& types) {
    types.Add<TweenLabelCounter>("TweenLabelCounter");
    types.Add<TweenPositionProp>("TweenPositionProp");
    types.Add<TweenPositionX>("TweenPositionX");
    types.Add<TweenPositionY>("TweenPositionY");
    types.Add<TweenProgressBar>("TweenProgressBar");
    types.Add<TweenSlider>("TweenSlider");
    types.Add<TweenSequence>("TweenSequence");
}

}  // namespace Tavik
