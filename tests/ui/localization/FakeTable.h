/*
 * Supplies an in-memory localization table whose texts, columns and current language tests may
 * edit directly. Install fills it and makes it the current table, after which lookups read the
 * column of the current language. Changing the language through the setter also notifies
 * listeners, while writing the field directly does not. The counters and the stored loader let a
 * test see what the code under test asked of the table.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/localization/LocalizationTable.h"

namespace Tavik::testing {

/// A table held in memory: texts[language][key].
class FakeTable : public LocalizationTable {
public:
    std::map<std::string, std::map<std::string, std::string>> texts;
    std::vector<std::string> columns;
    std::string current;
    Loader loader;
    int markedNotLoaded = 0;
    int switches = 0;

    std::optional<std::string> Find(std::string_view key) override {
        // A language without a column gets an empty one here, so its lookups find nothing instead
        // of failing.
        const auto& column = texts[current];
        const auto found = column.find(std::string(key));
        if (found == column.end())
            return std::nullopt;
        return found->second;
    }
    std::vector<std::string> languages() override { return columns; }
    std::string language() const override { return current; }
    void setLanguage(std::string_view code) override {
        current = std::string(code);
        ++switches;
        // Dispatched after the switch so that listeners already resolve in the new language, and
        // dispatched even when the code is unchanged.
        LanguageChanged().Dispatch();
    }
    void setLoader(Loader l) override { loader = std::move(l); }
    void MarkNotLoaded() override { ++markedNotLoaded; }

    /// Makes a table with English and Korean columns the current one.
    static FakeTable& Install() {
        auto table = std::make_shared<FakeTable>();
        table->columns = {"en", "ko"};
        table->current = "en";
        table->texts["en"] = {{"@title", "Gorpy Time"},
                              {"@score", "Score: {0}"},
                              {"@pair", "{0} or {1}"},
                              {"@yes", "Yes"},
                              {"@no", "No"},
                              {"@lives", "{0} lives"},
                              {"@broken", "{0} and {1}"},
                              {"@icon", "icon_play"}};
        // Korean lacks several of the English keys, such as "@yes", which lets tests reach the
        // missing-key path.
        table->texts["ko"] = {{"@title", "고르피 타임"}, {"@score", "점수: {0}"}, {"@lives", "목숨 {0}"}};
        // Taken before the move empties the pointer; the reference stays good only while the table
        // is kept alive elsewhere.
        FakeTable& held = *table;
        LocalizationTable::SetCurrent(std::move(table));
        return held;
    }
};

}  // namespace Tavik::testing
