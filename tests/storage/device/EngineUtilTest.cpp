/*
 * Exercises the device and application queries: install and advertising identifiers, locale, store
 * links and the parsing of stack traces. The identifiers live in the preferences, which the
 * fixture opens to the tests, while the locale answers are held inside EngineUtil and come from
 * environment variables. A test that changes the environment therefore has to force a new read, by
 * passing true or calling CheckLocale, before it looks at the answers.
 */
#include <cstdlib>
#include <regex>

#include <gtest/gtest.h>

#include "storage/StorageFixture.h"
#include "storage/device/EngineUtil.h"

using namespace Tavik;

using EngineUtilTest = StorageTest;

TEST_F(EngineUtilTest, InstallIdentifierIsKeptUntilDeleted) {
    // The first call makes the identifier and stores it; later calls return the stored one.
    const std::string first = EngineUtil::GetUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(EngineUtil::GetUniqueIdentifier(), first);
    EXPECT_EQ(prefs.GetString("_TK_"), first);
    // The identifier has no check entry beside it. Such entries are hashed with a private key that
    // itself ends in this identifier.
    EXPECT_FALSE(prefs.HasKey("_TK__dbl_tk"));

    prefs.DeleteKey("_TK_");
    // Deleting the preference is enough to get a new identifier, so no copy of the old one may be
    // kept in memory.
    const std::string second = EngineUtil::GetUniqueIdentifier();
    EXPECT_NE(second, first);
    EXPECT_EQ(prefs.GetString("_TK_"), second);

    prefs.SetString("_TK_", "anything");  // taken as it stands
    EXPECT_EQ(EngineUtil::GetUniqueIdentifier(), "anything");
}

TEST_F(EngineUtilTest, AdvertisingIdentifierFallsBackToTheInstallIdentifier) {
    const std::string install = EngineUtil::GetUniqueIdentifier();
    struct Case {
        const char* answer;
        bool tracking;
        const char* error;
        std::string expected;
    };
    // The answer counts only if it is not empty, tracking is allowed and no error came with it.
    // Each later row breaks one of these conditions and gets the install identifier.
    const Case cases[] = {
        {"ad-123", true, "", "ad-123"},
        {"ad-123", false, "", install},
        {"ad-123", true, "no service", install},
        {"", true, "", install},
    };
    int requests = 0;
    for (const Case& c : cases) {
        // The request answers before it returns, so the result can be checked right after the
        // call. It holds references to locals of this test and must be replaced before they go
        // away, which setting nullptr below does.
        EngineUtil::SetAdvertisingIdRequest([&](auto answer) {
            ++requests;
            answer(c.answer, c.tracking, c.error);
            return true;
        });
        std::string got = "not called";
        // The final true asks again although the round before has left an identifier; without it
        // the second row would still get "ad-123".
        EngineUtil::RequestAdvertisingIdentifier([&](const std::string& id) { got = id; }, true);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(EngineUtil::GetAdvertisingIdentifier(), c.expected);
    }
    EXPECT_EQ(requests, 4);

    std::string got;
    prefs.SetString("_ADID_", "stored");
    EngineUtil::RequestAdvertisingIdentifier([&](const std::string& id) { got = id; });
    EXPECT_EQ(got, "stored");
    EXPECT_EQ(requests, 4);  // no request when one is stored

    EngineUtil::SetAdvertisingIdRequest(nullptr);  // this platform has none
    // The forced call skips the stored text, and with no request to make it falls back to the
    // install identifier.
    EngineUtil::RequestAdvertisingIdentifier([&](const std::string& id) { got = id; }, true);
    EXPECT_EQ(got, install);
}

TEST(EngineUtil, LanguageAndCountryAreNormalised) {
    struct Case {
        const char* lang;
        const char* language;
        const char* country;
    };
    // Of the Chinese regions here only TW gives zh-tw; even HK gives zh-cn. The old code "in"
    // becomes "id", the encoding suffix is dropped, and case is corrected on both sides. The row
    // without a country must stay last: it leaves the country empty, which the unforced read after
    // the loop depends on.
    const Case cases[] = {
        {"zh_TW.UTF-8", "zh-tw", "TW"}, {"zh_CN", "zh-cn", "CN"}, {"zh_SG", "zh-cn", "SG"}, {"zh_HK", "zh-cn", "HK"},
        {"in_ID", "id", "ID"},          {"EN_us", "en", "US"},    {"pt_br", "pt", "BR"},    {"ko", "ko", ""},
    };
    // Both variables take precedence over LANG, so they have to be out of the way.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        setenv("LANG", c.lang, 1);
        // The forced read of the language refreshes the country as well; the next line relies on
        // that, as it does not force its own.
        EXPECT_EQ(EngineUtil::GetLanguageCode(true), c.language) << c.lang;
        EXPECT_EQ(EngineUtil::GetCountryCode(), c.country) << c.lang;
    }
    // An empty country is read again on every call.
    setenv("LANG", "de_DE", 1);
    EXPECT_EQ(EngineUtil::GetCountryCode(), "DE");
    setenv("LANG", "fr_FR", 1);
    EXPECT_EQ(EngineUtil::GetCountryCode(), "DE");  // known: not read again
    EXPECT_EQ(EngineUtil::GetCountryCode(true), "FR");

    setenv("TZ", "Asia/Seoul", 1);
    EXPECT_EQ(EngineUtil::GetTimeZoneId(true), "Asia/Seoul");
    EngineUtil::SetCurrencyCode("KRW");
    EXPECT_EQ(EngineUtil::GetCurrencyCode(true), "KRW");
}

TEST(EngineUtil, ConsentCountriesAndChina) {
    ASSERT_EQ(EngineUtil::gdprCountryCodes().size(), 133u);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const auto& code : EngineUtil::gdprCountryCodes()) {
        // The language "xx" stands for none, so the country alone has to decide.
        setenv("LANG", ("xx_" + code).c_str(), 1);
        // Reads the environment again; otherwise the two answers below would still belong to the
        // country before.
        EngineUtil::CheckLocale();
        EXPECT_TRUE(EngineUtil::IsGDPRCountry()) << code;
        EXPECT_FALSE(EngineUtil::IsChina());
    }
    // "C" names no country at all and must count neither as a consent country nor as China.
    for (const char* lang : {"en_US", "ko_KR", "C", "zh_CN"}) {
        setenv("LANG", lang, 1);
        EngineUtil::CheckLocale();
        EXPECT_FALSE(EngineUtil::IsGDPRCountry()) << lang;
        EXPECT_EQ(EngineUtil::IsChina(), std::string(lang) == "zh_CN") << lang;
    }
}

TEST(EngineUtil, StoreLinksAndHostQueries) {
    EXPECT_EQ(EngineUtil::GetMarketURL("com.example_game.v2"), "market://details?id=com.example_game.v2");
    // A space becomes a plus, the reserved characters are percent-encoded, and é is written as its
    // two UTF-8 bytes. An unescaped & would start another query parameter.
    EXPECT_EQ(EngineUtil::GetMarketURL("a b&c=d/é"), "market://details?id=a+b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(EngineUtil::GetMarketReviewURL("x.y"), EngineUtil::GetMarketURL("x.y"));

    EngineUtil::SetApplicationInfo({"com.example.gorpy", "Gorpy", "1.2.3"});
    EXPECT_EQ(EngineUtil::GetApplicationID(), "com.example.gorpy");
    EXPECT_EQ(EngineUtil::GetApplicationName(), "Gorpy");
    EXPECT_EQ(EngineUtil::GetApplicationVersion(), "1.2.3");
    EXPECT_EQ(EngineUtil::GetCurrentActivity(), nullptr);
    EXPECT_FALSE(EngineUtil::IsInstalled("com.example.other"));
    EXPECT_EQ(EngineUtil::GetDeviceType(), "8");
}

TEST(EngineUtil, StackTracesBecomeOneLineAFrame) {
    // The position may stand bare or as "(at path:line)". Only the file name after the last slash
    // or backslash is kept, the method is split off at the last dot, and a line that is no frame
    // is skipped.
    EXPECT_EQ(EngineUtil::ParseStackTraceToString("Tavik.Foo.Bar (System.Int32 x) Assets/Scripts/Foo.cs:42\n"
                                                  "Game.Panel.OnClick () (at C:\\src\\Panel.cs:7)\n"
                                                  "not a frame\n"),
              "<Foo.cs, L42> Tavik.Foo:: Bar\n<Panel.cs, L7> Game.Panel:: OnClick\n");
    // When the first line has no file position, the class name takes the place of the file and the
    // line number is 0.
    EXPECT_EQ(EngineUtil::ParseStackTraceToString("Tavik.Foo.Bar ()\nGame.A.B (int)"),
              "<Tavik.Foo, L0> Tavik.Foo:: Bar\n<Game.A, L0> Game.A:: B\n");
    // The first line decides; a later frame that would parse does not count.
    EXPECT_EQ(EngineUtil::ParseStackTraceToString("Exception: boom\nTavik.Foo.Bar () Foo.cs:1"), "");

    const auto unknown =
        EngineUtil::ParseFrameString(EngineUtil::FrameRegexWithFileInfo, "Tavik.Foo.Bar () (at /<filename unknown>:0)");
    // An ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->at("file"), "Tavik.Foo");
    EXPECT_EQ(unknown->at("line"), "0");
    EXPECT_FALSE(EngineUtil::ParseFrameString(EngineUtil::FrameRegexWithFileInfo, "nothing here"));
}
