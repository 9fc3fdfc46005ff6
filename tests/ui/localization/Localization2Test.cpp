/*
 * Checks how display texts are resolved: a text is split into lines at "|||", each line into a
 * format and its arguments at "|", and parts that begin with "@" are looked up in the current
 * table. Unknown keys come back as written, and a format its arguments can't satisfy throws to the
 * caller. The last tests cover the optional language pack, where a replaced file reader records
 * the paths asked for.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Format.h"
#include "ui/localization/FakeTable.h"
#include "ui/localization/Localization2.h"

namespace {

using Tavik::Localization2;
using Tavik::testing::FakeTable;

TEST(Localization2, ResolvesKeysArgumentsAndLines) {
    FakeTable::Install();
    // In "@title|||@score|5" the line break is taken first, giving "@title" and "@score|5"; the
    // second then becomes "Score: {0}" filled with 5. Arguments may be keys too, so
    // "@pair|@yes|@no" reads "Yes or No".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"@title", "Gorpy Time"},
        {"@unknown", "@unknown"},
        {"title", "title"},
        {"@score|120", "Score: 120"},
        {"Level {0}|7", "Level 7"},
        {"@pair|@yes|@no", "Yes or No"},
        {"@pair|@yes|@unknown", "Yes or @unknown"},
        // Texts ignore a number format: arguments are always texts.
        {"{0:00}|5", "5"},
        // Two bars in a row are an empty argument, not a line break.
        {"[{0}][{1}]||x", "[][x]"},
        {"{0}{1}{2}{3}{4}{5}{6}{7}|a|b|c|d|e|f|g|h", "abcdefgh"},
        // Nine arguments are one too many: the format alone comes back.
        {"@title|1|2|3|4|5|6|7|8|9", "Gorpy Time"},
        {"@title|||@score|5", "Gorpy Time\nScore: 5"},
        {"@title|||", "Gorpy Time\n"},
        {"|||@yes|||", "\nYes\n"},
        {"@lives|3|||@pair|{0}|@no", "3 lives\n{0} or No"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Localization2::Get(text), expected);
    }
}

TEST(Localization2, FollowsTheCurrentLanguage) {
    FakeTable& table = FakeTable::Install();
    table.setLanguage("ko");
    EXPECT_EQ(Localization2::Get("@score|9"), "점수: 9");
    // The Korean column has no "@yes", and no other language is tried.
    EXPECT_EQ(Localization2::Get("@yes"), "@yes");
}

TEST(Localization2, InnerStepsStandAlone) {
    FakeTable::Install();
    // The single step looks up the whole string as one key, bar included, so nothing matches.
    EXPECT_EQ(Localization2::GetTextSingle("@score|1"), "@score|1");
    EXPECT_EQ(Localization2::GetTextSingle("@yes"), "Yes");
    // This step makes no line breaks. The format has only {0}, so whatever follows the first
    // argument goes unused.
    EXPECT_EQ(Localization2::GetTextMulti("@score|@yes|||x"), "Score: Yes");
}

TEST(Localization2, KeysStayAsWrittenWithoutATable) {
    // The unresolved key has no placeholder, so the argument 3 leaves no trace; the plain format
    // below still takes its own.
    EXPECT_EQ(Localization2::Get("@title|3"), "@title");
    EXPECT_EQ(Localization2::Get("Level {0}|3"), "Level 3");
}

TEST(Localization2, AFormatAskingForMissingArgumentsFailsInTheCaller) {
    FakeTable::Install();
    // The text is "{0} and {1}" but only one argument is given.
    EXPECT_THROW(Localization2::Get("@broken|1"), engine::FormatError);
    EXPECT_THROW(Localization2::Get("a { b|1"), engine::FormatError);
    // Doubled braces are the escape for literal ones, unlike the lone brace above.
    EXPECT_EQ(Localization2::Get("a {{ b }}|1"), "a { b }");
}

class LanguagePack : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(std::string(GORPY_TEST_DATA) + "/content");
        Localization2::SetPackagedFileReader([this](std::string_view path, bool clean) {
            // The flag is recorded as a suffix, so a comparison with the bare path also proves
            // that no clean read was requested.
            reads.push_back(std::string(path) + (clean ? " clean" : ""));
            return std::vector<std::uint8_t>{'k', 'e', 'y'};
        });
    }
    std::vector<std::string> reads;
};

TEST_F(LanguagePack, WithoutAPackTheTableKeepsItsOwnLoading) {
    FakeTable& table = FakeTable::Install();
    EXPECT_FALSE(Localization2::SetLoadFunction(true));
    EXPECT_FALSE(table.loader);
    Localization2::ReloadData();
    // Reloading marks the table as not loaded even when there is no pack to install a loader for.
    EXPECT_EQ(table.markedNotLoaded, 1);
    EXPECT_FALSE(table.loader);
    EXPECT_EQ(Localization2::loadFunction("Localization"), std::nullopt);
    EXPECT_TRUE(reads.empty());
}

TEST_F(LanguagePack, APackIsReadThroughItsPersistentCopy) {
    FakeTable& table = FakeTable::Install();
    Localization2::instance().languagePackFilepath = "lang/pack.csv";
    EXPECT_TRUE(Localization2::SetLoadFunction());
    ASSERT_TRUE(table.loader);
    EXPECT_EQ(table.loader("Localization"), (std::vector<std::uint8_t>{'k', 'e', 'y'}));
    EXPECT_EQ(reads, std::vector<std::string>{"lang/pack.csv"});

    // Cleared so that the loader seen at the end can only have been put back by ReloadData.
    table.loader = nullptr;
    Localization2::ReloadData();
    EXPECT_EQ(table.markedNotLoaded, 1);
    EXPECT_TRUE(table.loader);
}

}  // namespace
