#pragma once

#include "ui/localization/LocalizationTable.h"

namespace Tavik {

/// The widget toolkit's own localization table as the framework's current table: lookups, the
/// language columns and the loader are the toolkit's, and each change of language or load of the
/// toolkit's table is told through `LanguageChanged()` once `ConnectWidgetToolkit` has run.
class ToolkitLocalizationTable : public LocalizationTable {
public:
    std::optional<std::string> Find(std::string_view key) override;
    std::vector<std::string> languages() override;
    std::string language() const override;
    void setLanguage(std::string_view code) override;
    void setLoader(Loader loader) override;
    void MarkNotLoaded() override;
};

}  // namespace Tavik
