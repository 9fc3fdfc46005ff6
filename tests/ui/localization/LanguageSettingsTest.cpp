/*
 * Checks how the interface language is chosen, stored and applied, and how a selector button
 * reports its choice. Init prefers a stored language, then the device's, and applying one replaces
 * three fonts and switches the text table. The fixture records font replacements in a map and a
 * counter, and the fake table counts its switches, so each test can tell a real change from none.
 * The stored code and the applied row may differ, which several tests pin down.
 */
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "platform/LogCapture.h"
#include "storage/StorageFixture.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/localization/FakeTable.h"
#include "ui/localization/LanguageSelector.h"
#include "ui/localization/LanguageSettings.h"

namespace {

using Tavik::LanguageSelector;
using Tavik::LanguageSettings;
using Tavik::testing::FakeTable;

class LanguageSettingsTest : public StorageTest {
protected:
    void SetUp() override {
        // Called once for each of the three font references, so one applied language adds 3 to the
        // counter.
        LanguageSettings::SetFontReplacer([this](std::string_view reference, std::string_view font) {
            fonts[std::string(reference)] = std::string(font);
            ++replacements;
        });
    }

    void DeviceLanguage(const char* locale) {
        setenv("LC_ALL", locale, 1);
        Tavik::EngineUtil::GetLanguageCode(true);
    }

    static std::string Stored() { return Tavik::EncryptedPrefStore::GetString("_LANGUAGE"); }

    std::map<std::string, std::string> Fonts(const char* header, const char* normal, const char* number) {
        return {{"HeaderFont", header}, {"NormalFont", normal}, {"NumberFont", number}};
    }

    static LanguageSettings& Load() {
        // The fonts and rows of these tests sit beside them.
        engine::Resources::SetRoot(std::filesystem::path(GORPY_TEST_DATA) / "../ui/localization/content");
        return LanguageSettings::instance();
    }

    // Member initializers run before SetUp, so the rows are loaded and the fake table is current
    // before the replacer is installed.
    LanguageSettings& settings = Load();
    FakeTable& table = FakeTable::Install();
    std::map<std::string, std::string> fonts;
    int replacements = 0;
};

TEST_F(LanguageSettingsTest, RowsComeFromContentInOrder) {
    EXPECT_EQ(settings.GetLanguageCodes(), (std::vector<std::string>{"en", "ko", "ja"}));
    ASSERT_NE(settings["ko"], nullptr);
    EXPECT_EQ(settings["ko"]->fontHeader, "Fonts/Hangul");
    // Codes match by exact case, and an unknown or empty code gives null instead of a fallback
    // row.
    EXPECT_EQ(settings["KO"], nullptr);
    EXPECT_EQ(settings[""], nullptr);
}

TEST_F(LanguageSettingsTest, FirstStartStoresAndAppliesTheDeviceLanguage) {
    DeviceLanguage("ko_KR.UTF-8");
    settings.Init();
    EXPECT_EQ(Stored(), "ko");
    EXPECT_EQ(fonts, Fonts("Fonts/Hangul", "Fonts/Hangul", "Fonts/Digits"));
    EXPECT_EQ(table.language(), "ko");
}

TEST_F(LanguageSettingsTest, ADeviceLanguageWithoutARowIsStoredButTheFirstRowApplies) {
    DeviceLanguage("fr_FR.UTF-8");
    // The table starts in English, the very language expected below, so it is moved to Korean
    // first; otherwise the check would pass without any switch.
    table.current = "ko";
    settings.Init();
    // The device's "fr" is kept as the chosen code though no row has it. Fonts and table take the
    // first row, "en".
    EXPECT_EQ(settings.GetLanguageCode(), "fr");
    EXPECT_EQ(fonts, Fonts("Fonts/Latin", "Fonts/Latin", "Fonts/Digits"));
    EXPECT_EQ(table.language(), "en");
}

TEST_F(LanguageSettingsTest, TheStoredLanguageWinsOverTheDevice) {
    DeviceLanguage("ko_KR.UTF-8");
    Tavik::EncryptedPrefStore::SetString("_LANGUAGE", "en");
    // As the stored "en" is also the table's starting language, Korean is set to make the switch
    // visible.
    table.current = "ko";
    settings.Init();
    EXPECT_EQ(Stored(), "en");
    EXPECT_EQ(table.language(), "en");
    EXPECT_EQ(fonts["HeaderFont"], "Fonts/Latin");
}

TEST_F(LanguageSettingsTest, AStoredLanguageThatFailsItsCheckGivesWayToTheDevice) {
    DeviceLanguage("ko_KR.UTF-8");
    // Written straight to the raw preferences, past the encrypted store, so the entry fails its
    // check and reads as if nothing were stored.
    prefs.SetString("_LANGUAGE", "ja");  // no hash entry beside it
    settings.Init();
    EXPECT_EQ(Stored(), "ko");
    EXPECT_EQ(table.language(), "ko");
}

TEST_F(LanguageSettingsTest, AnEmptyDeviceLanguageChangesNothing) {
    // The "C" locale names no language, so there is no code to store or apply.
    DeviceLanguage("C");
    settings.Init();
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(replacements, 0);
    EXPECT_EQ(table.switches, 0);
}

TEST_F(LanguageSettingsTest, SettingTheCurrentLanguageAgainDoesNothing) {
    settings.SetLanguageCode("ko");
    EXPECT_EQ(Stored(), "ko");
    EXPECT_EQ(table.switches, 1);
    settings.SetLanguageCode("ko");
    // Still the three fonts and one switch of the first call: a code equal to the current one
    // returns before any work.
    EXPECT_EQ(replacements, 3);
    EXPECT_EQ(table.switches, 1);
}

// "ja" has a row with fonts, but the fake table offers only "en" and "ko". The fonts therefore
// follow the row, while the table falls back to its first column.
TEST_F(LanguageSettingsTest, ARowWithoutAColumnSwitchesTheTableToItsFirstLanguage) {
    table.current = "ko";
    settings.SetLanguageCode("ja");
    EXPECT_EQ(fonts, Fonts("Fonts/Kana", "Fonts/Kana", "Fonts/Digits"));
    EXPECT_EQ(table.language(), "en");
}

TEST_F(LanguageSettingsTest, NoRowsOrAMissingFontLeaveLanguageAndFonts) {
    settings.SetLanguageCode("ko");
    LogCapture log;

    // Row 2 is "ja". One missing font holds back the other two and the table switch as well, so a
    // language is never applied by halves, yet its code is still kept.
    settings.settings[2].fontNumber = "Fonts/Missing";
    settings.SetLanguageCode("ja");
    EXPECT_EQ(settings.GetLanguageCode(), "ja");
    EXPECT_EQ(fonts, Fonts("Fonts/Hangul", "Fonts/Hangul", "Fonts/Digits"));
    EXPECT_EQ(table.language(), "ko");

    settings.settings.clear();
    settings.SetLanguageCode("en");
    EXPECT_EQ(table.language(), "ko");
    EXPECT_EQ(replacements, 3);
    // One error for the missing font and one for the empty row list.
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 2u);
}

class LanguageSelectorTest : public EngineTest {};

TEST_F(LanguageSelectorTest, EachClickHandsOverTheLanguage) {
    engine::Callback<> click;
    // The binder keeps the handler in a local, so the test can click without a real toolkit
    // button.
    LanguageSelector::SetClickBinder([&](engine::Object& button, engine::Callback<> onClick) {
        EXPECT_EQ(button.name(), "button");
        click = std::move(onClick);
    });
    engine::Object& button = scene().CreateObject("button");
    auto& selector = scene().CreateObject("selector").AddComponent<LanguageSelector>([&](LanguageSelector& s) {
        s.btn = &button;
        s.language = "ko";
    });
    std::vector<std::string> chosen;
    selector.Init([&](const std::string& code) { chosen.push_back(code); });
    click();
    click();
    // Repeated clicks aren't filtered: each one reports the language again.
    EXPECT_EQ(chosen, (std::vector<std::string>{"ko", "ko"}));
    EXPECT_EQ(selector.GetLanguage(), "ko");
}

}  // namespace
