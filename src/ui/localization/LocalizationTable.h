#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace Tavik {

/// The widget toolkit's localization table as the framework uses it: a comma-separated table
/// whose first column holds the keys (each beginning with "@") and whose other columns hold the
/// texts, one column per language code. One table is current for the process; the program sets it
/// at start-up, and the text grammar, the localized widgets and the language choice read it.
class LocalizationTable {
public:
    /// Reads the table's bytes. The name is the one the table asks for; none when it cannot be read.
    using Loader = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

    virtual ~LocalizationTable() = default;

    /// The text of `key` in the current language, the "@" being part of the key; none when the
    /// table lacks the key. May load the table on first use.
    virtual std::optional<std::string> Find(std::string_view key) = 0;

    /// The language codes of the table's columns, in column order.
    virtual std::vector<std::string> languages() = 0;
    /// The code of the column that `Find` reads.
    virtual std::string language() const = 0;
    /// Switches to the column of `code` (one of `languages()`), then dispatches `LanguageChanged()`
    /// so that every localized widget redraws.
    virtual void setLanguage(std::string_view code) = 0;

    /// Replaces how the table's bytes are read; an empty loader restores the table's own reading.
    virtual void setLoader(Loader loader) = 0;
    /// Forgets the loaded table, so that the next lookup loads it again.
    virtual void MarkNotLoaded() = 0;

    /// The table of the process, or nullptr before the program sets one.
    static LocalizationTable* Current();
    static void SetCurrent(std::shared_ptr<LocalizationTable> table);
    /// Told after each change of language, whichever table is current; localized widgets listen.
    static engine::Relay<>& LanguageChanged();
};

}  // namespace Tavik
