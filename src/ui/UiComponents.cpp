#include "ui/UiComponents.h"

#include "ui/audio/AudioComponents.h"
#include "ui/localization/LocalizationComponents.h"
#include "ui/panels/PanelComponents.h"

namespace Tavik {

void RegisterUiComponents(engine::ComponentTypes& types) {
    RegisterLocalizationComponents(types);
    RegisterPanelComponents(types);
    RegisterAudioComponents(types);
}

}  // namespace Tavik
