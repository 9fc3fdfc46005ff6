#pragma once

namespace engine {
class ComponentTypes;
}

namespace Tavik {

/// Lists the localization components for content: the localized widget and the language button.
void RegisterLocalizationComponents(engine::ComponentTypes& types);

}  // namespace Tavik
