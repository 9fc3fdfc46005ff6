#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace engine::widgets {

/// The localization table of the process: a comma-separated table (see `ParseCsv`) whose first
/// row names the languages ("KEY,en,ko,zh-cn") and whose other rows each hold a key, beginning
/// with "@" by convention, and its text in each language. Lookups read the current language's
/// column; an empty cell counts as missing.
///
/// The table is loaded on first use through the loader, which by default reads the content file
/// "localization/<name>.csv" for the name "Localization". Main thread only.
namespace Localization {

/// Reads the table's bytes for a name; none when there is nothing to read.
using Loader = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

/// The name the table is asked for.
inline constexpr std::string_view kTableName = "Localization";

/// Replaces how the table is read; an empty loader restores the content file. Takes effect at
/// the next load (see `MarkNotLoaded`).
void SetLoader(Loader loader);
/// Loads the table unless it is loaded; false when the loader had nothing or the text was not a
/// table (logged).
bool Load();
/// Replaces the table by this text. Throws `CsvError` for a malformed text.
void LoadTable(std::string_view text);
/// Forgets the table, so that the next lookup loads it again.
void MarkNotLoaded();
bool IsLoaded();

/// The language codes of the columns, in order.
const std::vector<std::string>& languages();
/// The code of the column that lookups read; empty while the table has none.
const std::string& language();
/// Switches to the column of `code`; a code the table lacks switches to its first language and
/// answers false. Then `localize` runs, so that localized widgets redraw.
bool setLanguage(std::string_view code);

/// The text of a key in the current language, or none.
std::optional<std::string_view> Find(std::string_view key);
/// The text of a key, or the key itself when the table lacks it.
std::string Get(std::string_view key);
bool Exists(std::string_view key);

/// Runs after every change of language and every load of the table.
Relay<>& localize();

}  // namespace Localization
}  // namespace engine::widgets
