/*
 * Forwards every call to the toolkit's localization namespace and holds no data of its own, so all
 * instances share one table and one current language.
 */
#include "ui/widgets/ToolkitLocalizationTable.h"

#include <utility>

#include "engine/widgets/Localization.h"

namespace Tavik {

namespace Loc = engine::widgets::Localization;

std::optional<std::string> ToolkitLocalizationTable::Find(std::string_view key) {
    const std::optional<std::string_view> found = Loc::Find(key);
    if (!found)
        return std::nullopt;
    // The view is copied into a string of its own, so the result does not depend on how long the
    // toolkit keeps its text.
    return std::string(*found);
}

std::vector<std::string> ToolkitLocalizationTable::languages() {
    // The table is loaded before its language list is read, so callers need not load it first.
    Loc::Load();
    return Loc::languages();
}

std::string ToolkitLocalizationTable::language() const {
    return Loc::language();
}

void ToolkitLocalizationTable::setLanguage(std::string_view code) {
    // The toolkit tells its localize relay, which the connection forwards to LanguageChanged().
    Loc::setLanguage(code);
}

void ToolkitLocalizationTable::setLoader(Loader loader) {
    Loc::SetLoader(std::move(loader));
}

void ToolkitLocalizationTable::MarkNotLoaded() {
    Loc::MarkNotLoaded();
}

}  // namespace Tavik
