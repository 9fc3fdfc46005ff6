// Damaged preference files: the store opens what still reads, or sets the file aside and starts
// fresh, or says plainly that it cannot open it; it never crashes, and saves again afterwards.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Mutations.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/Prefs.h"
#include "platform/TempFolder.h"

using platform::Prefs;

namespace {

TEST(MutatedPrefsFile, ADamagedFileOpensSetsAsideOrIsAPlainError) {
    TempFolder made;
    {
        Prefs prefs(made.path());
        for (int i = 0; i < 60; ++i) {
            prefs.SetInt("_INT" + std::to_string(i), i * 37);
            prefs.SetFloat("_FLOAT" + std::to_string(i), 0.5f * static_cast<float>(i));
            prefs.SetString("_TEXT" + std::to_string(i), std::string(static_cast<std::size_t>(i) * 7, 'x'));
        }
        ASSERT_TRUE(prefs.Commit());
    }
    const std::string valid = *platform::ReadFile(made / "prefs.db");

    LogCapture log;
    Mutator mutate(91, {std::string(4, '\0'), std::string(4, '\xff'), "SQLite format 3", "CREATE TABLE"});
    int opened = 0, setAside = 0;
    for (int i = 0, n = Mutator::Count(100); i < n; ++i) {
        TempFolder dir;
        std::ofstream(dir / "prefs.db", std::ios::binary) << mutate(valid);
        try {
            Prefs prefs(dir.path());
            ++opened;
            setAside += prefs.setAsideFile().has_value();
            for (int k = 0; k < 60; k += 7) {
                prefs.GetInt("_INT" + std::to_string(k));
                prefs.GetFloat("_FLOAT" + std::to_string(k));
                prefs.GetString("_TEXT" + std::to_string(k));
            }
            prefs.SetInt("_AFTER", i);
            prefs.Commit();
        } catch (const platform::PrefsError&) {
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(setAside, 0);
}

}  // namespace
