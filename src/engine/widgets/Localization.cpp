/*
 * Keeps one process-wide table of texts by key and answers lookups from the current language's
 * column. Lookups and language changes first call `Load`, which gets bytes from the loader or the
 * content file and passes them to `LoadTable`; that fills the table, picks the column and
 * dispatches `changed`. Each stored row is as wide as `codes`, and `column` is either -1 or an
 * index into both.
 */
#include "engine/widgets/Localization.h"

#include <unordered_map>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/widgets/Csv.h"

namespace engine::widgets::Localization {

namespace {

struct Table {
    Loader loader;
    bool loaded = false;
    std::vector<std::string> codes;
    std::string current;
    int column = -1;
    // Key to its texts, one per language, in column order.
    std::unordered_map<std::string, std::vector<std::string>> texts;
    Relay<> changed;
};

Table& State() {
    static Table table;
    return table;
}

std::optional<std::vector<std::uint8_t>> ReadContent(std::string_view name) {
    std::string relative = "localization/" + std::string(name) + ".csv";
    if (!Resources::Locate(relative))
        return std::nullopt;
    std::string bytes = Resources::ReadFile(relative);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// An unknown code falls back to column 0, and without languages the column is -1. `code` may be a
// view of `t.current`, as in the calls from `Load` and `LoadTable`, so `current` must be written
// last.
void PickColumn(Table& t, std::string_view code) {
    t.column = -1;
    for (std::size_t i = 0; i < t.codes.size(); ++i)
        if (t.codes[i] == code)
            t.column = static_cast<int>(i);
    if (t.column < 0 && !t.codes.empty())
        t.column = 0;
    t.current = t.column >= 0 ? t.codes[static_cast<std::size_t>(t.column)] : std::string();
}

}  // namespace

void SetLoader(Loader loader) {
    State().loader = std::move(loader);
}

void LoadTable(std::string_view text) {
    // Parsed before anything is cleared, so a `CsvError` leaves the old table in place.
    std::vector<std::vector<std::string>> rows = ParseCsv(text);
    Table& t = State();
    t.codes.clear();
    t.texts.clear();
    if (!rows.empty())
        t.codes.assign(rows.front().begin() + (rows.front().empty() ? 0 : 1), rows.front().end());
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string>& row = rows[r];
        if (row.empty() || row.front().empty())
            continue;
        std::vector<std::string> cells(row.begin() + 1, row.end());
        // Fits the row to the languages: with 3 codes, a row of 2 texts gains an empty one and a
        // row of 5 loses two. `Find` indexes with `column` unchecked and relies on this.
        cells.resize(t.codes.size());
        if (!t.texts.emplace(row.front(), std::move(cells)).second)
            Log::Warning("localization: the key '{}' appears twice; the first row is used", row.front());
    }
    // Set before the dispatch, so that a handler looking up a text does not start another load.
    t.loaded = true;
    PickColumn(t, t.current);
    t.changed.Dispatch();
}

bool Load() {
    Table& t = State();
    if (t.loaded)
        return true;
    t.loaded = true;  // one attempt until marked not loaded again
    std::optional<std::vector<std::uint8_t>> bytes = t.loader ? t.loader(kTableName) : ReadContent(kTableName);
    if (!bytes) {
        t.codes.clear();
        t.texts.clear();
        PickColumn(t, t.current);
        return false;
    }
    try {
        LoadTable(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const CsvError& e) {
        Log::Error("localization table: {}", e.what());
        return false;
    }
    return true;
}

void MarkNotLoaded() {
    State().loaded = false;
}

bool IsLoaded() {
    return State().loaded;
}

const std::vector<std::string>& languages() {
    Load();
    return State().codes;
}

const std::string& language() {
    Load();
    return State().current;
}

bool setLanguage(std::string_view code) {
    Load();
    Table& t = State();
    PickColumn(t, code);
    t.changed.Dispatch();
    return t.current == code;
}

// The view points into the table, so it holds only until a later load replaces or clears the
// texts; `Get` returns a copy instead.
std::optional<std::string_view> Find(std::string_view key) {
    Load();
    Table& t = State();
    if (t.column < 0)
        return std::nullopt;
    auto it = t.texts.find(std::string(key));
    if (it == t.texts.end())
        return std::nullopt;
    const std::string& text = it->second[static_cast<std::size_t>(t.column)];
    if (text.empty())
        return std::nullopt;
    return std::string_view(text);
}

std::string Get(std::string_view key) {
    std::optional<std::string_view> found = Find(key);
    return std::string(found ? *found : key);
}

// Depends on the current language, since a key whose cell is empty there counts as missing.
bool Exists(std::string_view key) {
    return Find(key).has_value();
}

Relay<>& localize() {
    return State().changed;
}

}  // namespace engine::widgets::Localization
