/*
 * Checks the analytics file on a real disk: one JSON line per event, rotation at a size limit,
 * appending across runs, and write failures that are counted.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "platform/analytics/FileAnalyticsSdk.h"

using platform::analytics::FileAnalyticsSdk;

TEST(FileAnalyticsSdkTest, ALargeFileIsRotatedAndANewOneBegun) {
    TempFolder folder;
    const std::string line = R"({"event": "E", "params": {"i": "0"}})"
                             "\n";
    {
        // The limit is exactly three records, which all have the same length because `i` has one
        // digit. Records 0 to 2 fill the file to the limit without rotating it; record 3 would
        // pass it, so it begins the new file.
        FileAnalyticsSdk sdk(folder.path(), line.size() * 3);
        for (int i = 0; i < 4; ++i)
            sdk.LogEvent("E", {{"i", std::to_string(i)}});
        EXPECT_EQ(sdk.failedWrites(), 0);
    }
    auto rotated = platform::ReadFile(folder / "analytics.1.jsonl");
    auto current = platform::ReadFile(folder / "analytics.jsonl");
    ASSERT_TRUE(rotated && current);
    EXPECT_EQ(*current, R"({"event": "E", "params": {"i": "3"}})"
                        "\n");
    EXPECT_EQ(rotated->size(), line.size() * 3);

    // A later run appends to what is there.
    FileAnalyticsSdk again(folder.path(), line.size() * 3);
    again.LogEvent("E", {{"i", "4"}});
    // `again` is still alive here, so an event must reach the file without waiting for the
    // destructor. One old line and one new make two.
    EXPECT_EQ(platform::ReadFile(folder / "analytics.jsonl")->size(), line.size() * 2);
}

TEST(FileAnalyticsSdkTest, AnUnwritableFolderCountsFailuresInsteadOfThrowing) {
    TempFolder folder;
    platform::WriteFileAtomic(folder / "blocked", "a file where the folder should be");
    // A plain file already has this name, so no folder can be made there and no log opened inside
    // it.
    FileAnalyticsSdk sdk(folder / "blocked");
    sdk.LogEvent("E", {});
    EXPECT_EQ(sdk.failedWrites(), 1);
}
