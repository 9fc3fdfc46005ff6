// Damaged localization tables: refused with a clear error, or read as the table they now are, in
// every language they name; never a crash.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Mutations.h"
#include "engine/widgets/Csv.h"
#include "engine/widgets/Localization.h"

namespace engine::widgets {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MutatedLocalizationTest, ADamagedTableIsRefusedOrReadInEveryLanguage) {
    std::ostringstream shipped;
    shipped << std::ifstream(std::filesystem::path(GORPY_CONTENT_DIR) / "localization/Localization.csv").rdbuf();
    const std::string valid = shipped.str();
    std::vector<std::string> keys;
    for (const auto& row : ParseCsv(valid))
        if (!row.empty())
            keys.push_back(row[0]);

    Mutator mutate(51, {",", "\"", "\"\"", "\n", "\r\n", "\xEF\xBB\xBF", "@", ",,,,,,,,", "KEY,", "\xC3", "\xE2\x82"});
    int refused = 0, loaded = 0;
    for (int i = 0, n = Mutator::Count(1500); i < n; ++i) {
        const std::string text = mutate(valid);
        // Through the loader, as at start-up: a text that is not a table is logged, not thrown.
        Localization::SetLoader([&](std::string_view) { return std::optional(Bytes(text.begin(), text.end())); });
        Localization::MarkNotLoaded();
        loaded += Localization::Load();
        try {
            Localization::LoadTable(text);
        } catch (const CsvError&) {
            ++refused;
            continue;
        }
        for (const std::string& language : std::vector<std::string>(Localization::languages())) {
            Localization::setLanguage(language);
            for (const std::string& key : keys)
                Localization::Get(key);
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace engine::widgets
