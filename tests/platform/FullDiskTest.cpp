// The preference store on a full disk: it opens and reads what was saved, a failed save costs a
// logged error and nothing else, and everything is saved once there is room.
#include <gtest/gtest.h>

#include "platform/FullDisk.h"
#include "platform/LogCapture.h"
#include "platform/Prefs.h"
#include "platform/TempFolder.h"

using platform::Prefs;

namespace {

TEST(FullDisk, AStoreOpensOnAFullDiskAndSavesOnceThereIsRoom) {
    TempFolder dir;
    {
        // This store is closed before the limit is set, so 120 is on the disk by then.
        Prefs first(dir.path());
        first.SetInt("_COIN", 120);
        ASSERT_TRUE(first.Commit());
    }
    LogCapture log;
    FullDisk full;
    // An optional lets the store be built inside the assertion and destroyed by reset() before the
    // file is opened again.
    std::optional<Prefs> prefs;
    ASSERT_NO_THROW(prefs.emplace(dir.path())) << "a full disk does not stop the start";
    EXPECT_EQ(prefs->GetInt("_COIN"), 120);
    prefs->SetInt("_COIN", 420);
    prefs->SetString("_COIN_dbl_tk", "check");
    EXPECT_FALSE(prefs->Commit());
    // The second failure adds no line to the log, but the values stay readable and pending.
    EXPECT_FALSE(prefs->Commit());
    ASSERT_EQ(log.At(engine::LogLevel::Error).size(), 1u) << "said once";
    EXPECT_EQ(prefs->GetInt("_COIN"), 420);

    full.Free();
    EXPECT_TRUE(prefs->Commit());
    prefs.reset();
    Prefs reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("_COIN"), 420);
    EXPECT_EQ(reopened.GetString("_COIN_dbl_tk"), "check");
    // The full disk wasn't taken for damage, so the file was never moved aside.
    EXPECT_FALSE(reopened.setAsideFile());
}

TEST(FullDisk, AFirstStartOnAFullDiskPlaysOnAndMakesTheFileLater) {
    TempFolder dir;
    LogCapture log;
    FullDisk full;
    std::optional<Prefs> prefs;
    ASSERT_NO_THROW(prefs.emplace(dir.path()));
    // With no file yet, opening has to create one. That fails and is logged during construction,
    // before any Commit.
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
    prefs->SetInt("_COIN", 300);
    EXPECT_FALSE(prefs->Commit());
    EXPECT_EQ(prefs->GetInt("_COIN"), 300);

    full.Free();
    EXPECT_TRUE(prefs->Commit());
    prefs.reset();
    Prefs reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("_COIN"), 300);
}

TEST(FullDisk, AFileThatExistsButCannotBeReadIsNeverStartedAfresh) {
    TempFolder dir;
    {
        Prefs first(dir.path());
        first.SetInt("_COIN", 120);
        ASSERT_TRUE(first.Commit());
    }
    // Without write permission on the folder the file can't be renamed or replaced; the next line
    // takes away reading the file itself.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::filesystem::permissions(dir / "prefs.db", std::filesystem::perms::none);
    // Permissions don't bind root, so the store then opens and must show 120. Any other user must
    // get PrefsError.
    const bool root = geteuid() == 0;  // the owner of every file reads it anyway
    LogCapture log;
    try {
        Prefs prefs(dir.path());
        EXPECT_TRUE(root);
        EXPECT_EQ(prefs.GetInt("_COIN"), 120);
    } catch (const platform::PrefsError&) {
        EXPECT_FALSE(root);
    }
    // Permissions are given back so that the file can be opened again and the folder emptied.
    std::filesystem::permissions(dir / "prefs.db", std::filesystem::perms::owner_all);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    // The saved value survived the failed opening.
    EXPECT_EQ(Prefs(dir.path()).GetInt("_COIN"), 120);
}

}  // namespace
