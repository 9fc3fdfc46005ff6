#include "ui/UiComponents.h"

#include "ui/animation/AnimationComponents.h"
#include "ui/animation/SpriteAnimationComponents.h"
#include "ui/audio/AudioComponents.h"
#include "ui/binding/BindingComponents.h"
#include "ui/localization/LocalizationComponents.h"
#include "ui/panels/PanelComponents.h"
#include "ui/render/DrawingComponents.h"
#include "ui/render/RenderComponents.h"
#include "ui/tween/TweenComponents.h"
#include "ui/widgets/WidgetComponents.h"
#include "ui/widgets/WidgetSetup.h"

namespace Tavik {

void RegisterUiComponents(engine::ComponentTypes& types) {
    RegisterLocalizationComponents(types);
    SetUpWidgets(types);
    RegisterPanelComponents(types);
    RegisterAudioComponents(types);
    RegisterBindingComponents(types);
    RegisterTweenComponents(types);
    RegisterAnimationComponents(types);
    RegisterRenderComponents(types);
    RegisterWidgetComponents(types);
    RegisterSpriteAnimationComponents(types);
    RegisterDrawingComponents(types);
}

}  // namespace Tavik
