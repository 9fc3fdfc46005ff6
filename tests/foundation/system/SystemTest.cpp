/*
 * Checks how flags are stored as integers in the preferences, and how an external program's
 * outcome reaches the log. The process tests see results through a log listener alone: first the
 * command line, then any error output, then SUCCESS or FAIL. A program that cannot be started
 * yields an error line and no verdict.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/system/PrefStoreExtension.h"
#include "foundation/system/ProcessUtil.h"
#include "platform/Prefs.h"

namespace {

namespace PSE = Tavik::PrefStoreExtension;
namespace PU = Tavik::ProcessUtil;

TEST(PrefStoreExtensionTest, FlagsAreOneOrZero) {
    platform::Prefs prefs;
    platform::Prefs::Install(&prefs);
    // A missing key gives the caller's default, which is false when left out.
    EXPECT_TRUE(PSE::GetBool("flag", true));
    EXPECT_FALSE(PSE::GetBool("flag"));
    EXPECT_FALSE(prefs.HasKey("flag"));  // reading never writes
    PSE::SetBool("flag", true);
    EXPECT_EQ(prefs.GetInt("flag"), 1);
    EXPECT_TRUE(PSE::GetBool("flag", false));
    PSE::SetBool("flag", false);
    EXPECT_EQ(prefs.GetInt("flag"), 0);
    // The key exists, so the default of true does not apply, and a stored 2 is not 1 and reads as
    // false.
    prefs.SetInt("flag", 2);
    EXPECT_FALSE(PSE::GetBool("flag", true));
    // The store is a local object, so it has to be uninstalled before it goes out of scope.
    platform::Prefs::Install(nullptr);
}

class ProcessUtilTest : public ::testing::Test {
protected:
    ProcessUtilTest() {
        engine::Log::SetEcho(false);
        engine::Log::AddListener(engine::Log::Listener([this](engine::LogLevel level, const std::string& line) {
            // Every level other than Error is marked "W ".
            lines.push_back((level == engine::LogLevel::Error ? "E " : "W ") + line);
        }));
    }
    std::vector<std::string> lines;
};

TEST_F(ProcessUtilTest, ReportsOutputAndErrors) {
    // The verdict comes from the printed text, not from the exit code: a 1 with blanks around it
    // means SUCCESS. The next call also ends normally but prints something else, and so counts as
    // FAIL.
    PU::CallExternalProgram("printf", {"  1\n"});
    EXPECT_EQ(lines, (std::vector<std::string>{"W [CALL External Program] printf   1\n", "W SUCCESS"}));

    // Arguments reach the program as given, with no shell in between.
    lines.clear();
    PU::CallExternalProgram("printf", {"%s|%s", "a b", "$HOME"});
    EXPECT_EQ(lines.back(), "W FAIL\n\na b|$HOME\n\n");

    lines.clear();
    PU::CallExternalProgram("sh", {"-c", "echo oops >&2; echo 0"});
    EXPECT_EQ(lines, (std::vector<std::string>{"W [CALL External Program] sh -c echo oops >&2; echo 0", "E oops\n\n",
                                               "W FAIL\n\n0\n\n"}));

    lines.clear();
    EXPECT_NO_THROW(PU::CallExternalProgram("no-such-program-here"));
    ASSERT_EQ(lines.size(), 2u);
    // The space after the program's name stays even with no arguments to follow it.
    EXPECT_EQ(lines[0], "W [CALL External Program] no-such-program-here ");
    EXPECT_EQ(lines[1].substr(0, 2), "E ");
}

// Both streams have to be drained together: reading one to its end first would leave the program
// blocked on the other, full pipe.
TEST_F(ProcessUtilTest, BothStreamsFullDoNotStallTheProgram) {
    // Far more than a pipe holds, on both streams, interleaved.
    PU::CallExternalProgram("sh", {"-c",
                                   "i=0; while [ $i -lt 4000 ]; do echo eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee >&2; "
                                   "echo oooooooooooooooooooooooooooooooo; i=$((i+1)); done"});
    ASSERT_EQ(lines.size(), 3u);
    // Each of the 4000 lines is 32 characters plus a newline. The last newline is trimmed, two are
    // appended, and the "E " mark adds 2, which makes 132003. The other line has six more for
    // "FAIL" and its two newlines.
    EXPECT_EQ(lines[1].size(), 2 + 4000 * 33 - 1 + 2);
    EXPECT_EQ(lines[2].size(), 2 + 6 + 4000 * 33 - 1 + 2);
}

}  // namespace
