/*
 * Pins the stored text of arrays and compound values, and what a read gives back when an entry is
 * absent, damaged or of another kind. Values go in through Store and the raw text is inspected
 * through the fixture's prefs, so both work on the same entries. An array text starts with Base64
 * whose first byte tags the element kind; strings, dates and time spans keep one length byte per
 * element there and put their characters after a '|'. Tests about writes call Commit first, so
 * that HasPendingWrites speaks of the later calls alone.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/LogCapture.h"
#include "storage/StorageFixture.h"
#include "storage/prefs/EncryptedPrefStore.h"

using namespace Tavik;
namespace Store = Tavik::EncryptedPrefStore;

using PrefArraysTest = StorageTest;

// The expected texts are the Base64 of the byte layouts, written down by hand.
TEST_F(PrefArraysTest, StoredTextsAreExact) {
    // Comes before the first write because the "_dbl_tk" entry below is compared with a literal.
    UseFixedInstall();
    Store::SetIntArray("_UNITS", {1, -1});
    EXPECT_EQ(prefs.GetString("_UNITS"), "AQEAAAD/////");  // 01 | 01 00 00 00 | FF FF FF FF
    EXPECT_EQ(prefs.GetString("_UNITS_dbl_tk"), "1121ea89521d333808736d4a98c3df2c");
    EXPECT_EQ(Store::GetIntArray("_UNITS"), (std::vector<int>{1, -1}));

    // The writers are plain function pointers, so their lambdas can capture nothing; that is why
    // the key "_K" is a literal in each of them.
    struct Case {
        const char* name;
        void (*write)();
        const char* text;
    };
    // An empty array still stores its tag: the single byte 01 is "AQ==". That keeps it apart from
    // an empty text, which is a corrupt entry.
    const Case cases[] = {
        {"empty ints", [] { Store::SetIntArray("_K", {}); }, "AQ=="},
        {"floats",
         [] {
             // Tag 00, then little-endian floats: 1.5 is 00 00 C0 3F and -2 is 00 00 00 C0.
             Store::SetFloatArray("_K", {1.5f, -2});
         },
         "AAAAwD8AAADA"},
        {"bools",
         [] {
             // Bools are packed into bits, so a count must precede them: three elements, with bits
             // 0 and 2 set, give 1 + 4 = 5.
             Store::SetBoolArray("_K", {true, false, true});
         },
         "AgMAAAAF"},  // 02 03 00 00 00 05
        {"strings",
         [] {
             // The header bytes are 03 | 02 00 01, the tag and the three lengths. The empty text
             // survives only as its length 0, since the characters are joined without separators.
             Store::SetStringArray("_K", {"ab", "", "c"});
         },
         "AwIAAQ==|abc"},
        {"UTF-16 lengths",
         [] {
             // Lengths count UTF-16 units, not UTF-8 bytes: one for the accented letter plus a
             // surrogate pair for the emoji makes 3, and "xy" makes 2.
             Store::SetStringArray("_K", {"é🎯", "xy"});
         },
         "AwMC|é🎯xy"},
        {"date-times",
         [] {
             // The header is 08 1C: tag 8 and a text of 28 characters. The time span case after it
             // has 09 12, a text of 18: 26 hours and 184 seconds are 1 day, 02:03:04, and
             // 5,000,000 ticks are half a second.
             Store::SetDateTimeArray("_K",
                                     {DateTime::FromCalendar(2026, 1, 5, 10, 20, 30, 1234567, DateTimeKind::Utc)});
         },
         "CBw=|2026-01-05T10:20:30.1234567Z"},
        {"time spans", [] { Store::SetTimeSpanArray("_K", {TimeSpan{(26 * 3600 + 184) * 10'000'000LL + 5'000'000}}); },
         "CRI=|1.02:03:04.5000000"},
    };
    for (const Case& c : cases) {
        // The cases share one key, so each write must also fully replace an array of another kind.
        c.write();
        EXPECT_EQ(prefs.GetString("_K"), c.text) << c.name;
    }
}

TEST_F(PrefArraysTest, EveryKindReadsBackExactly) {
    const std::vector<glm::vec2> v2 = {{0.1f, -3}, {1e-30f, 7}, {-0.0f, 2.5f}};
    const std::vector<glm::vec3> v3 = {{1, 2, 3}};
    // GLM's quaternion constructor takes w first, so the second value is the identity.
    const std::vector<glm::quat> q = {glm::quat(0.5f, 0.1f, 0.2f, 0.3f), glm::quat(1, 0, 0, 0)};
    const std::vector<engine::Color> colors = {{0.25f, 0.5f, 0.75f, 1}, {0, 0, 0, 0}};
    // Ten elements do not fill whole bytes, so the count has to tell the reader where the second
    // byte ends.
    const std::vector<bool> bools = {true, true, false, false, true, false, true, true, false, true};
    // 255 units is the most that a length byte can hold, and "a|b" shows that a '|' among the
    // characters is not taken for the header's end.
    const std::vector<std::string> strings = {std::string(255, 'x'), "", "a|b", "🎯"};
    const std::vector<DateTime> dates = {DateTime{}, DateTime::FromCalendar(2030, 12, 31, 23, 59, 59, 9999999)};
    const std::vector<TimeSpan> spans = {TimeSpan{-1}, TimeSpan{0}};

    Store::SetVector2Array("_V2", v2);
    Store::SetVector3Array("_V3", v3);
    Store::SetQuaternionArray("_Q", q);
    Store::SetColorArray("_C", colors);
    Store::SetBoolArray("_B", bools);
    Store::SetStringArray("_S", strings);
    Store::SetDateTimeArray("_D", dates);
    Store::SetTimeSpanArray("_T", spans);

    // One tag byte plus the raw floats: 1 + 3 * 2 * 4 = 25 here, and 1 + 2 * 4 * 4 = 33 for the
    // quaternions and colours. The bools take 1 tag, 4 count and 2 bit bytes, 7 in all.
    EXPECT_EQ(ConvertUtil::DecodeBase64(prefs.GetString("_V2")).size(), 25u);
    EXPECT_EQ(ConvertUtil::DecodeBase64(prefs.GetString("_Q")).size(), 33u);
    EXPECT_EQ(ConvertUtil::DecodeBase64(prefs.GetString("_C")).size(), 33u);
    EXPECT_EQ(ConvertUtil::DecodeBase64(prefs.GetString("_B")).size(), 7u);
    EXPECT_EQ(Store::GetVector2Array("_V2"), v2);
    EXPECT_EQ(Store::GetVector3Array("_V3"), v3);
    EXPECT_EQ(Store::GetQuaternionArray("_Q"), q);
    EXPECT_EQ(Store::GetColorArray("_C"), colors);
    EXPECT_EQ(Store::GetBoolArray("_B"), bools);
    EXPECT_EQ(Store::GetStringArray("_S"), strings);
    EXPECT_EQ(Store::GetDateTimeArray("_D"), dates);
    EXPECT_EQ(Store::GetTimeSpanArray("_T"), spans);
}

// Reading a missing key is also a write: the getter stores the default it returns, so the first
// default given wins over later ones.
TEST_F(PrefArraysTest, MissingArraysStoreTheirDefaults) {
    EXPECT_TRUE(Store::GetIntArray("_A").empty());
    EXPECT_EQ(prefs.GetString("_A"), "AQ==");
    EXPECT_EQ(Store::GetFloatArray("_F", {1.5f}), std::vector<float>{1.5f});
    // The other default is ignored, because the read before has already stored 1.5.
    EXPECT_EQ(Store::GetFloatArray("_F", {9.0f}), std::vector<float>{1.5f});
    // This form builds its default from one element and a count.
    EXPECT_EQ(Store::GetStringArray("_S", "n/a", 2), (std::vector<std::string>{"n/a", "n/a"}));
    EXPECT_EQ(Store::GetBoolArray("_B", true, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Store::GetQuaternion("_Q"), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(Store::GetColor("_COL"), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(Store::GetDateTime("_DT").ticks, 0);
    // The text of a default date has no trailing "Z", unlike the UTC date stored above.
    EXPECT_EQ(prefs.GetString("_DT"), "0001-01-01T00:00:00.0000000");
    // A negative count is refused with an exception instead of being treated as empty.
    EXPECT_THROW(Store::GetIntArray("_NEG", 0, -1), std::invalid_argument);
}

TEST_F(PrefArraysTest, AddAppendsUnlessPresent) {
    Store::SetIntArray("_K", {5});
    prefs.Commit();
    EXPECT_EQ(Store::AddIntArray("_K", 5), std::vector<int>{5});
    // Adding an element that is already there writes nothing at all, not even the same text again.
    EXPECT_FALSE(prefs.HasPendingWrites());
    // The third argument turns off the check for presence, so duplicates become possible.
    EXPECT_EQ(Store::AddIntArray("_K", 5, false), (std::vector<int>{5, 5}));
    EXPECT_EQ(Store::GetIntArray("_K"), (std::vector<int>{5, 5}));
    // A missing key counts as an empty array to append to.
    EXPECT_EQ(Store::AddStringArray("_S", "a"), std::vector<std::string>{"a"});
    EXPECT_EQ(Store::AddStringArray("_S", "a"), std::vector<std::string>{"a"});
}

TEST_F(PrefArraysTest, SingleCompoundValues) {
    Store::SetVector3("_P", {1, 2, 3});
    Store::SetFloatArray("_AS_ARRAY", {1, 2, 3});
    // A single vector is stored exactly like a float array of its components, which lets the reads
    // below mix the two forms.
    EXPECT_EQ(prefs.GetString("_P"), prefs.GetString("_AS_ARRAY"));
    EXPECT_EQ(Store::GetVector3("_P", {9, 9, 9}), glm::vec3(1, 2, 3));
    EXPECT_EQ(Store::GetVector2("_P"), glm::vec2(1, 2));  // the first numbers of a longer array

    Store::SetFloatArray("_SHORT", {1, 2});
    prefs.Commit();
    // Two numbers cannot fill a vec3, so the default comes back whole, not mixed with the stored 1
    // and 2. Unlike a missing key, the short entry is left as it is.
    EXPECT_EQ(Store::GetVector3("_SHORT", {7, 7, 7}), glm::vec3(7, 7, 7));
    EXPECT_FALSE(prefs.HasPendingWrites());

    const auto when = DateTime::FromCalendar(2026, 3, 1, 8, 0, 0, 0, DateTimeKind::Utc);
    Store::SetDateTime("_WHEN", when);
    // Ticks and kind are compared separately, so a date that kept its time but lost its UTC mark
    // would fail.
    EXPECT_EQ(Store::GetDateTime("_WHEN").ticks, when.ticks);
    EXPECT_EQ(Store::GetDateTime("_WHEN").kind, DateTimeKind::Utc);
    Store::SetTimeSpan("_SPAN", TimeSpan{-123456789});
    EXPECT_EQ(Store::GetTimeSpan("_SPAN"), TimeSpan{-123456789});
}

TEST_F(PrefArraysTest, EntriesThatDoNotDecodeLogAndReadAsEmpty) {
    struct Case {
        const char* stored;
        // Returns true when the read went as expected. For two cases that is not emptiness: one
        // checks for a single element, the last for the caller's default of 42 ticks. A null error
        // means that nothing may be logged.
        bool (*readsEmpty)();
        const char* error;
    };
    const std::string tag = "[TAVIK::EncryptedPrefStore] ";
    // Examples of the damage: "AQEA" is tag 1 with two bytes, half an int; "AgMA" ends inside the
    // bool count; "Av////8=" holds the count -1; "AwU=" claims five units where three follow. The
    // text with a float tag gets its own message, since it is intact but of another kind.
    const Case cases[] = {
        {"", [] { return Store::GetIntArray("_K").empty(); }, "GetArray<T>:: Corrupt preference file for _K"},
        {"AQEA", [] { return Store::GetIntArray("_K").empty(); }, "GetArray<T>:: Corrupt preference file for _K"},
        {"not base64!", [] { return Store::GetIntArray("_K").empty(); },
         "GetArray<T>:: Corrupt preference file for _K"},
        {"AAAAwD8AAADA", [] { return Store::GetIntArray("_K").empty(); }, "GetArray<T>:: _K is not a Int32 array"},
        {"AQAAgD8=", [] { return Store::GetVector2Array("_K").empty(); },
         "GetArray<T>:: Corrupt preference file for _K"},
        {"AgMA", [] { return Store::GetBoolArray("_K").empty(); }, "GetBoolArray:: Corrupt preference file for _K"},
        {"Av////8=", [] { return Store::GetBoolArray("_K").empty(); }, "GetBoolArray:: Corrupt preference file for _K"},
        {"abc|x", [] { return Store::GetStringArray("_K").empty(); },
         "GetStringArray:: Corrupt preference file for _K"},
        {"AwU=|abc", [] { return Store::GetStringArray("_K").empty(); },
         "GetStringArray:: Corrupt preference file for _K"},
        {"AwI=|🎯", [] { return Store::GetStringArray("_K").size() == 1; }, nullptr},
        {"AwE=|🎯", [] { return Store::GetStringArray("_K").empty(); },
         "GetStringArray:: Corrupt preference file for _K"},  // a length that splits a character
        {"@@@@|abc", [] { return Store::GetStringArray("_K").empty(); },
         "GetStringArray:: Corrupt preference file for _K"},
        {"CBw=|2026-01-05T10:20:30.1234567Q", [] { return Store::GetDateTimeArray("_K").empty(); },
         "GetDateTimeArray:: Corrupt preference file for _K"},
        {"CQI=|1x", [] { return Store::GetTimeSpanArray("_K").empty(); },
         "GetTimeSpanArray:: Corrupt preference file for _K"},
        {"yesterday", [] { return Store::GetDateTime("_K", DateTime{42}).ticks == 42; },
         "GetDateTime:: Corrupt preference file for _K"},
    };
    for (const Case& c : cases) {
        // Stored through Store, not prefs, so that the hash matches and the read gets as far as
        // decoding.
        Store::SetString("_K", c.stored);
        // Created anew for each case, after the write, so the count below covers this one read.
        LogCapture log;
        EXPECT_TRUE(c.readsEmpty()) << c.stored;
        const auto errors = log.At(engine::LogLevel::Error);
        if (c.error) {
            // An assertion that stops the test, because the next line indexes the first error.
            ASSERT_EQ(errors.size(), 1u) << c.stored;
            EXPECT_EQ(errors[0], tag + c.error);
        } else {
            EXPECT_TRUE(errors.empty()) << c.stored;
        }
        EXPECT_EQ(prefs.GetString("_K"), c.stored);  // nothing stored is changed
    }

    // A bool count beyond the stored bits reads the rest as false.
    Store::SetString("_K", "AhQAAAD/");  // 20 elements, 8 bits stored
    // Twenty elements would need three bytes of bits but one is stored, FF, so elements 0 to 7 are
    // true and 8 to 19 false.
    std::vector<bool> expected(20, false);
    std::fill(expected.begin(), expected.begin() + 8, true);
    EXPECT_EQ(Store::GetBoolArray("_K"), expected);

    // An array whose hash does not match reads as empty, with the corrupt-entry error.
    Store::SetIntArray("_K", {1, 2});
    // A well-formed int array, written past Store so that the hash entry still belongs to {1, 2}.
    // The mismatch alone must make it unreadable.
    prefs.SetString("_K", "AQEAAAADAAAA");  // 1, 3
    LogCapture log;
    EXPECT_TRUE(Store::GetIntArray("_K").empty());
    EXPECT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
}

TEST_F(PrefArraysTest, ATextLongerThan255UnitsIsRefusedBeforeAnyWrite) {
    Store::SetStringArray("_K", {"kept"});
    prefs.Commit();
    // The first element is fine and the second too long, so the lengths have to be checked before
    // anything is stored.
    EXPECT_THROW(Store::SetStringArray("_K", {"a", std::string(256, 'x')}), std::length_error);
    std::string emoji;
    for (int i = 0; i < 128; ++i)
        emoji += "🎯";  // 128 characters, 256 UTF-16 units
    EXPECT_THROW(Store::SetStringArray("_K", {emoji}), std::length_error);
    EXPECT_FALSE(prefs.HasPendingWrites());
    EXPECT_EQ(Store::GetStringArray("_K"), std::vector<std::string>{"kept"});

    // The emoji takes four bytes in UTF-8, so this removes one whole character: 127 * 2 = 254
    // units. The added "a" brings the text to exactly 255, which is still accepted.
    emoji.erase(emoji.size() - 4);  // 254 units
    Store::SetStringArray("_K", {emoji + "a"});
    EXPECT_EQ(Store::GetStringArray("_K"), std::vector<std::string>{emoji + "a"});
}
