/*
 * Checks which paths are chosen for saved data and packaged content, that a DataFolder holds its
 * folder until it is destroyed, and that a file write either replaces the whole file or changes
 * nothing. Environment variables set here stay set for the rest of the process, so the tests of
 * default paths set or unset the ones they depend on first. Tests that touch the disk work in a
 * TempFolder of their own.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

using platform::DataFolder;
using platform::DataFolderError;

TEST(DataFolder, DefaultFollowsXdgDataHome) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), "/xdg/data/gorpy");
    setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/gorpy");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/gorpy");
}

TEST(DataFolder, IsCreatedAndClaimedUntilReleased) {
    TempFolder dir;
    const auto folder = dir / "a" / "b";
    {
        // The folder and its missing parent are created here, and the claim lasts until the end of
        // this block.
        DataFolder data{std::optional<std::filesystem::path>(folder)};
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_EQ(data.path(), folder);
        try {
            // The claim also holds against a second owner in the same process.
            DataFolder second(folder);
            FAIL() << "a held folder was taken twice";
        } catch (const DataFolderError& error) {
            EXPECT_STREQ(
                error.what(),
                ("The data folder " + folder.string() + " is in use by another running copy of Gorpy").c_str());
        }

        // Another process is refused just the same.
        const pid_t child = fork();
        // The child leaves through _exit, so it doesn't run the destructors, exit handlers or
        // remaining tests it inherited from the parent. Status 3 means refused and 0 means the
        // folder was taken.
        if (child == 0) {
            try {
                DataFolder other(folder);
            } catch (const DataFolderError&) {
                _exit(3);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    }
    DataFolder again(folder);  // released with its owner
}

TEST(DataFolder, AFolderThatCannotBeWrittenIsOneLineOfError) {
    TempFolder dir;
    platform::WriteFileAtomic(dir / "file", "x");
    // The first path is a file where a folder is wanted; the second lies below that file, so it
    // can't be created.
    for (const auto& folder : {dir / "file", dir / "file" / "sub"}) {
        try {
            DataFolder data(folder);
            FAIL() << folder;
        } catch (const DataFolderError& error) {
            const std::string line = error.what();
            EXPECT_TRUE(line.starts_with("Cannot write to the data folder " + folder.string() + ": ")) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos);
        }
    }
}

TEST(DataFolder, PackagedContentIsBesideTheProgramUnlessNamed) {
    setenv("GORPY_CONTENT", "/some/content", 1);
    EXPECT_EQ(platform::PackagedFolder(), "/some/content");
    unsetenv("GORPY_CONTENT");
    EXPECT_EQ(platform::PackagedFolder(), std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder dir;
    const auto file = dir / "data.json";
    EXPECT_FALSE(platform::ReadFile(file));
    platform::WriteFileAtomic(file, std::string(100000, 'a'));
    // A shorter text after a long one: writing over the old file in place would leave the tail of
    // the 100000 letters behind.
    platform::WriteFileAtomic(file, "short");
    EXPECT_EQ(platform::ReadFile(file), "short");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // The parent folder isn't created for the caller; the write throws and the other file keeps
    // its content.
    EXPECT_THROW(platform::WriteFileAtomic(dir / "missing" / "x", "y"), std::system_error);
    EXPECT_EQ(platform::ReadFile(file), "short");
}
