/*
 * Makes UILocalize2 known to the component types under the name "UILocalize2".
 */
#include "ui/localization/LocalizationComponents.h"

#include "engine/core/ComponentTypes.h"
#include "ui/localization/LanguageSelector.h"
#include "ui/localization/UILocalize2.h"

namespace Tavik {

void RegisterLocalizationComponents(engine::ComponentTypes& types) {
    types.Add<UILocalize2>("UILocalize2");
}

}  // namespace Tavik
