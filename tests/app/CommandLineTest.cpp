/*
 * Checks the command line parser from both sides: accepted options with the defaults for absent
 * ones, and malformed input that must raise a usage error.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using app::ParseCommandLine;
using app::UsageError;

namespace {

TEST(CommandLine, ReadsEveryOption) {
    // The size uses the equals form and the others a separate value, so both spellings are
    // covered.
    auto o = ParseCommandLine({"--data-dir", "/tmp/g", "--size=600x1000", "--seed", "42", "--verbose"});
    EXPECT_EQ(o.dataDir->string(), "/tmp/g");
    EXPECT_EQ(o.width, 600);
    EXPECT_EQ(o.height, 1000);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_TRUE(o.verbose);
    auto d = ParseCommandLine({});
    EXPECT_EQ(d.width, 540);
    EXPECT_EQ(d.height, 960);
    EXPECT_FALSE(d.seed.has_value());
    EXPECT_FALSE(d.dataDir.has_value());
}

TEST(CommandLine, RefusesWhatMakesNoSenseInOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},       {"--seed"},          {"--seed", "x1"},        {"--seed", "-3"},
        {"--size", "540"}, {"--size", "10x10"}, {"--size", "540x960x2"}, {"--data-dir="},
    };
    for (const auto& args : bad) {
        try {
            ParseCommandLine(args);
            // This records a failure without throwing, so the remaining cases still run. Each case
            // needs at least one argument for args[0].
            ADD_FAILURE() << args[0] << " was accepted";
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

}  // namespace
