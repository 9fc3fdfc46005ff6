// The localization table: reading its quoting, choosing its columns, and its loader.
#include <gtest/gtest.h>

#include "engine/widgets/Csv.h"
#include "engine/widgets/Localization.h"

namespace engine::widgets {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    // The loader hands over raw bytes, so the text is copied byte by byte. A multi-byte UTF-8
    // character such as those of "플레이" passes through unchanged.
    return {text.begin(), text.end()};
}

TEST(CsvTest, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    // The text opens with a UTF-8 byte order mark, which must not end up in the first cell, and
    // mixes both kinds of line ending. It has six lines but five rows, because the break inside
    // the quotes of "@b" belongs to its cell.
    const auto rows = ParseCsv(
        "\xEF\xBB\xBFKEY,en,ko\r\n"
        "@a,\"Hello, you\",plain\n"
        "@b,\"She said \"\"go\"\"\",\"two\nlines\"\n"
        "@c,,\"\"\n"
        "@d,x\n");
    using Row = std::vector<std::string>;
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (Row{"KEY", "en", "ko"}));
    EXPECT_EQ(rows[1], (Row{"@a", "Hello, you", "plain"}));
    EXPECT_EQ(rows[2], (Row{"@b", "She said \"go\"", "two\nlines"}));
    EXPECT_EQ(rows[3], (Row{"@c", "", ""}));
    // A short row keeps its own length: two cells here, though the header has three. "@c" above
    // does have three, two of them empty.
    EXPECT_EQ(rows[4], (Row{"@d", "x"}));

    try {
        ParseCsv("KEY,en\n@a,ok\n@b,\"never closed\n@c,x\n");
        FAIL() << "an open quote must be an error";
    } catch (const CsvError& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
}

TEST(LocalizationTest, LooksUpTheCurrentLanguagesColumn) {
    int loads = 0;
    Localization::SetLoader([&](std::string_view name) {
        ++loads;
        EXPECT_EQ(name, "Localization");
        // "@play" stands here twice and the first row wins, so "Again" is never returned. "@only"
        // has an empty cell under "ko".
        return std::optional(Bytes("KEY,en,ko\n@play,Play,\"플레이\"\n@only,Only,\n@play,Again,x\n"));
    });
    int told = 0;
    Localization::localize().Add([&] { ++told; });

    EXPECT_EQ(Localization::Get("@play"), "Play");  // loads, first language
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"en", "ko"}));
    EXPECT_EQ(Localization::Get("@missing"), "@missing");

    EXPECT_TRUE(Localization::setLanguage("ko"));
    EXPECT_EQ(Localization::Get("@play"), "플레이");
    EXPECT_FALSE(Localization::Find("@only"));  // an empty cell is missing
    // Refusing an unknown language does not keep the current one: the table goes from "ko" back to
    // its first language, "en".
    EXPECT_FALSE(Localization::setLanguage("fr"));
    EXPECT_EQ(Localization::language(), "en");
    EXPECT_GE(told, 2);

    // A new loader takes over once the table is marked not loaded; the language stays.
    Localization::setLanguage("ko");
    // In this table "ko" is the first language column, not the second, so the column has to be
    // found again by name.
    Localization::SetLoader([](std::string_view) { return std::optional(Bytes("KEY,ko\n@play,new\n")); });
    EXPECT_EQ(Localization::Get("@play"), "플레이");
    Localization::MarkNotLoaded();
    EXPECT_EQ(Localization::Get("@play"), "new");
    EXPECT_EQ(loads, 1);
}

TEST(LocalizationTest, ALoaderWithNothingLeavesAnEmptyTable) {
    Localization::SetLoader([](std::string_view) { return std::optional<std::vector<std::uint8_t>>(); });
    // The table is shared by the whole process, so rows loaded by an earlier test would otherwise
    // still answer.
    Localization::MarkNotLoaded();
    EXPECT_FALSE(Localization::Load());
    EXPECT_EQ(Localization::Get("@title"), "@title");
    EXPECT_TRUE(Localization::language().empty());
}

}  // namespace
}  // namespace engine::widgets
