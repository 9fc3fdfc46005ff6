#include "ui/UiComponents.h"

#include "ui/localization/LocalizationComponents.h"

namespace Tavik {

void RegisterUiComponents(engine::ComponentTypes& types) {
    RegisterLocalizationComponents(types);
}

}  // namespace Tavik
