/*
 * Checks the preference store: typed values kept in memory, written to prefs.db at a commit, and
 * read back by a second store opened on the same folder. Such a reader sees only what has been
 * committed, which is how the tests tell pending writes from saved ones. Other tests make commits
 * fail, damage the file, or let the engine's frame loop do the committing. The store reached
 * through Prefs::instance() is shared by the process, so a test has to install its own before
 * using it.
 */
#include <bit>
#include <cfloat>
#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/Prefs.h"
#include "platform/TempFolder.h"

using platform::Prefs;

namespace {

// Values that a detour through text or a comparison with == could spoil. 16777217 is 2^24 + 1,
// which a float can't hold; the literal is already 16777216 when it is stored.
const float kFloats[] = {0.1f,
                         -0.0f,
                         1.0f / 3.0f,
                         FLT_MIN / 4,  // subnormal
                         FLT_MAX,
                         -FLT_MAX,
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         16777217.0f};

}  // namespace

TEST(Prefs, EveryTypeRoundTripsThroughTheFile) {
    TempFolder dir;
    // The length 10 is given because the text contains a nul: 3 letters, the nul and 6 letters.
    // Without it the string would end after "nul".
    const std::string texts[] = {"", "plain", "Grüße, 世界 🎯", std::string("nul\0inside", 10), std::string(5000, 'x')};
    {
        Prefs prefs(dir.path());
        prefs.SetInt("min", std::numeric_limits<int>::min());
        prefs.SetInt("max", std::numeric_limits<int>::max());
        for (std::size_t i = 0; i < std::size(kFloats); ++i)
            prefs.SetFloat("f" + std::to_string(i), kFloats[i]);
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (std::size_t i = 0; i < std::size(texts); ++i)
            prefs.SetString("s" + std::to_string(i), texts[i]);
        ASSERT_TRUE(prefs.Commit());
    }
    Prefs prefs(dir.path());
    EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<int>::max());
    // Bits are compared because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
    // comparison.
    for (std::size_t i = 0; i < std::size(kFloats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.GetFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(kFloats[i]))
            << kFloats[i];
    // NaN is unequal even to itself, hence isnan. The default of 1 makes a missing key fail.
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan", 1)));
    // The default differs from every stored text, so the saved empty string can't be confused with
    // a missing key.
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(prefs.GetString("s" + std::to_string(i), "default"), texts[i]);
}

TEST(Prefs, WrongTypeReadsGiveZeroAndMissingKeysTheDefault) {
    Prefs prefs;
    prefs.SetInt("int", 7);
    prefs.SetFloat("float", 2.5f);
    prefs.SetString("text", "12");

    // The default is for missing keys only. A key of another type reads as zero or empty, and
    // nothing is converted: the text "12" gives 0 as an int, not 12.
    EXPECT_EQ(prefs.GetFloat("int", 9), 0.0f);
    EXPECT_EQ(prefs.GetString("int", "d"), "");
    EXPECT_EQ(prefs.GetInt("float", 9), 0);
    EXPECT_EQ(prefs.GetString("float", "d"), "");
    EXPECT_EQ(prefs.GetInt("text", 9), 0);
    EXPECT_EQ(prefs.GetFloat("text", 9), 0.0f);

    EXPECT_FALSE(prefs.HasKey("none"));
    EXPECT_EQ(prefs.GetInt("none", 9), 9);
    EXPECT_EQ(prefs.GetFloat("none", 9), 9.0f);
    EXPECT_EQ(prefs.GetString("none", "d"), "d");

    prefs.SetString("int", "now a text");  // a key may change its type
    EXPECT_EQ(prefs.GetInt("int", 9), 0);
    EXPECT_EQ(prefs.GetString("int"), "now a text");
}

TEST(Prefs, WritesOfOneFrameAreSavedTogetherAtTheCommit) {
    TempFolder dir;
    Prefs prefs(dir.path());
    prefs.SetInt("old", 1);
    prefs.SetInt("gone", 2);
    ASSERT_TRUE(prefs.Commit());

    prefs.SetInt("coins", 100);
    prefs.SetString("coins_dbl_tk", "check");
    prefs.DeleteKey("gone");
    EXPECT_TRUE(prefs.HasPendingWrites());
    EXPECT_EQ(prefs.GetInt("coins"), 100);  // seen at once by this process
    {
        // A second store on the same file sees the state of the last commit: none of the new keys,
        // and the deleted one still there.
        Prefs reader(dir.path());
        EXPECT_FALSE(reader.HasKey("coins"));
        EXPECT_FALSE(reader.HasKey("coins_dbl_tk"));
        EXPECT_TRUE(reader.HasKey("gone"));
    }
    ASSERT_TRUE(prefs.Commit());
    EXPECT_FALSE(prefs.HasPendingWrites());
    {
        Prefs reader(dir.path());
        EXPECT_EQ(reader.GetInt("coins"), 100);
        EXPECT_EQ(reader.GetString("coins_dbl_tk"), "check");
        EXPECT_FALSE(reader.HasKey("gone"));
        EXPECT_EQ(reader.GetInt("old"), 1);
    }

    // The deletion and the later write go into one commit, and their order counts: "after" is set
    // after DeleteAll and has to survive it.
    prefs.DeleteAll();
    prefs.SetInt("after", 3);
    ASSERT_TRUE(prefs.Commit());
    Prefs reader(dir.path());
    EXPECT_FALSE(reader.HasKey("old"));
    EXPECT_FALSE(reader.HasKey("coins"));
    EXPECT_EQ(reader.GetInt("after"), 3);
}

TEST(Prefs, AFailedCommitSavesNothingAndIsTriedAgain) {
    TempFolder dir;
    Prefs prefs(dir.path());
    prefs.SetInt("before", 1);
    ASSERT_TRUE(prefs.Commit());

    // No file may grow: every write to the disk fails as on a full one.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit none = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    LogCapture log;
    prefs.SetInt("value", 5);
    prefs.SetString("value_dbl_tk", "hash");
    const bool committed = prefs.Commit();
    const bool committedAgain = prefs.Commit();
    // The limit is lifted before anything is checked, since it covers the whole process and would
    // also stop test output that goes to a file. That is why the two results are kept in
    // variables.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(committed);
    EXPECT_FALSE(committedAgain);
    const auto errors = log.At(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);  // said once, not at every attempt
    EXPECT_TRUE(errors[0].starts_with("[Prefs] Could not save the preferences")) << errors[0];
    EXPECT_TRUE(prefs.HasPendingWrites());
    EXPECT_EQ(prefs.GetInt("value"), 5);
    {
        // Neither the value nor its check entry reached the file, so a reader never finds one
        // without the other.
        Prefs reader(dir.path());
        EXPECT_EQ(reader.GetInt("before"), 1);
        EXPECT_FALSE(reader.HasKey("value"));
        EXPECT_FALSE(reader.HasKey("value_dbl_tk"));
    }
    // The failed writes are still pending, so this commit saves them without their being set
    // again.
    ASSERT_TRUE(prefs.Commit());
    Prefs reader(dir.path());
    EXPECT_EQ(reader.GetInt("value"), 5);
    EXPECT_EQ(reader.GetString("value_dbl_tk"), "hash");
}

TEST(Prefs, ADamagedFileIsSetAsideAndTheStoreStartsFresh) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"not a database",
         [](const std::filesystem::path& file) {
             // 3000 equal letters have no database header, so the file can't be opened as a
             // database at all.
             platform::WriteFileAtomic(file, std::string(3000, 'j'));
             platform::WriteFileAtomic(file.string() + "-journal", "stale journal");
         }},
        {"a database whose page was overwritten",
         [](const std::filesystem::path& file) {
             {
                 Prefs prefs(file.parent_path());
                 // 400 values of 100 bytes are at least 40000 bytes, enough for the file to reach
                 // beyond the range overwritten below.
                 for (int i = 0; i < 400; ++i)
                     prefs.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 prefs.Commit();
             }
             auto bytes = *platform::ReadFile(file);
             // Overwrites bytes 4096 to 8191 and leaves the start of the file, with its header, as
             // it was. The file still looks like a database and the damage shows only when its
             // content is read.
             for (std::size_t i = 4096; i < 8192 && i < bytes.size(); ++i)
                 bytes[i] = '\x5a';
             platform::WriteFileAtomic(file, bytes);
             // A write-ahead log left beside the file could hold intact copies of the overwritten
             // part.
             std::filesystem::remove(file.string() + "-wal");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const auto file = dir / "prefs.db";
        c.make(file);
        // Both files are read before the store is opened, because opening moves them. In the
        // second case `journal` may be empty, and the comparison below then demands that no
        // journal appears beside the set-aside file.
        const auto damaged = *platform::ReadFile(file);
        const auto journal = platform::ReadFile(dir / "prefs.db-journal");

        LogCapture log;
        Prefs prefs(dir.path());
        ASSERT_TRUE(prefs.setAsideFile());
        const auto warnings = log.At(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(prefs.setAsideFile()->string()), std::string::npos) << warnings[0];
        // The damaged file is kept byte for byte under its new name, and that name is in the
        // warning.
        EXPECT_EQ(platform::ReadFile(*prefs.setAsideFile()), damaged);
        EXPECT_EQ(platform::ReadFile(prefs.setAsideFile()->string() + "-journal"), journal);
        EXPECT_FALSE(prefs.HasKey("key1"));
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Commit());

        Prefs reopened(dir.path());
        // The fresh file is a sound one: opening it again sets nothing aside.
        EXPECT_FALSE(reopened.setAsideFile());
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

TEST(Prefs, AFileThatCannotBeOpenedIsAnError) {
    TempFolder dir;
    // A folder in the file's place can't be opened as a database. The constructor throws and
    // leaves it where it is instead of setting it aside.
    std::filesystem::create_directory(dir / "prefs.db");
    EXPECT_THROW(Prefs{dir.path()}, platform::PrefsError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.db"));
}

TEST(Prefs, TheInstalledStoreIsTheProcesssStore) {
    EXPECT_THROW(Prefs::instance(), std::logic_error);
    {
        Prefs prefs;
        Prefs::Install(&prefs);
        EXPECT_EQ(&Prefs::instance(), &prefs);
    }
    EXPECT_THROW(Prefs::instance(), std::logic_error);  // a destroyed store uninstalls itself
}

namespace {

/// Writes a value and its check entry in one frame, as the hashed store does.
class Saver : public engine::Component {
public:
    // Counts the frames run; the same number is written as the value and as its check text.
    int frame = 0;

protected:
    // Writes to the installed store and never commits, so whatever reaches the file was committed
    // by the frame loop.
    void Frame() override {
        ++frame;
        platform::Prefs::instance().SetInt("value", frame);
        platform::Prefs::instance().SetString("value_check", std::to_string(frame));
    }
};

}  // namespace

TEST(Prefs, TheFrameLoopCommitsEachFrameAndOnPause) {
    TempFolder dir;
    engine::ManualClock clock;
    engine::Engine engine(clock);
    Prefs prefs(dir.path());
    // Saver looks the store up through instance(), so it has to be installed before the first
    // frame runs.
    Prefs::Install(&prefs);
    prefs.CommitEachFrame(engine);

    auto& object = engine.activeScene().CreateObject("saver");
    auto& saver = object.AddComponent<Saver>();
    engine.RunFrames(clock, 3);
    EXPECT_FALSE(prefs.HasPendingWrites());
    {
        // After three frames the file holds 3 and "3", the pair written in the last frame, though
        // the test itself never called Commit.
        Prefs reader(dir.path());
        EXPECT_EQ(reader.GetInt("value"), 3);
        EXPECT_EQ(reader.GetString("value_check"), "3");
    }

    // With the saver off, the writes below are the only ones pending. No frame runs after them, so
    // pausing and quitting each have to commit by themselves.
    saver.setEnabled(false);
    prefs.SetInt("paused", 1);
    engine.SetPaused(true);
    EXPECT_FALSE(prefs.HasPendingWrites());
    prefs.SetInt("quit", 1);
    engine.Quit();
    EXPECT_FALSE(prefs.HasPendingWrites());
}
