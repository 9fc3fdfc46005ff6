// Damaged texts of the localization grammar, keys, arguments, formats and lines alike: each comes
// back as display text or fails with the formatter's own error, never a crash or a hang.
#include <gtest/gtest.h>

#include "engine/Mutations.h"
#include "engine/core/Format.h"
#include "ui/localization/FakeTable.h"
#include "ui/localization/Localization2.h"

namespace {

using Tavik::Localization2;
using Tavik::testing::FakeTable;

TEST(MutatedGrammarTest, ADamagedTextIsShownOrFailsWithAFormatError) {
    FakeTable& table = FakeTable::Install();
    // Adds alignment and number formats, which the installed texts lack, so that damage can reach
    // the formatter's width and precision parsing.
    table.texts["en"]["@wide"] = "{0,-12}|{1:00.0}|{2:N0}";
    const char* valid[] = {"@score|120",       "@pair|@yes|@no",
                           "Level {0}|7",      "@title|||@lives|3|||end",
                           "@wide|a|2.5|1000", "{0}{1}{2}{3}{4}{5}{6}{7}|a|b|c|d|e|f|g|h"};
    // Pieces of the grammar for the mutator to work with, among them indexes, widths and
    // precisions far out of range.
    Mutator mutate(61, {"|",  "||",  "|||",    "@",   "@score", "@broken",    "@wide",         "{",
                        "}",  "{0}", "{1:00}", "{7}", "{8}",    "{99999999}", "{0,999999999}", "{0:D999999999}",
                        "{{", "}}",  "{-1}",   "{0:", ":",      ","});
    int shown = 0, refused = 0;
    for (int i = 0, n = Mutator::Count(4000); i < n; ++i) {
        // The valid texts are taken in turn: with six of them, round 7 starts again from the
        // second.
        const std::string text = mutate(std::string(valid[i % std::size(valid)]));
        try {
            // Any exception other than FormatError escapes the catch and fails the test.
            Localization2::Get(text);
            ++shown;
        } catch (const engine::FormatError&) {
            ++refused;
        }
    }
    // Both outcomes must occur, or the run would have exercised only one side of the contract.
    EXPECT_GT(shown, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace

namespace {

TEST(MutatedGrammarTest, FormatsThatAskForHugeWidths) {
    FakeTable::Install();
    for (const char* text : {"{0,999999999}|a", "{0,-2147483648}|a", "{0:D999999999}|5", "{0:000000000000000000000}|5",
                             "{2147483647}|a", "{0:N999999999}|5"}) {
        try {
            // Refusing the format and giving a short text both pass. What must not happen is an
            // output that grows to the width asked for, such as 999999999 characters.
            EXPECT_LT(Localization2::Get(text).size(), 100'000u) << text;
        } catch (const engine::FormatError&) {
        }
    }
}

}  // namespace
