/*
 * Compares the conversion helpers with fixed texts: digests, AES encryption, plain and web-safe
 * Base64, JSON and nicknames. The cipher helpers share one set of settings, so a test first
 * installs a key with UseTestCipher or points the resource root at a folder that holds the
 * settings asset. The fixed cipher texts pin the stored format: a change that breaks them also
 * makes texts written earlier unreadable.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"
#include "storage/StorageFixture.h"
#include "storage/convert/ConvertUtil.h"

using namespace Tavik;
namespace CU = Tavik::ConvertUtil;

// The expected texts below were made with the openssl command line from the same key and IV.

TEST(ConvertUtil, DigestsAreLowerCaseHex) {
    // The text, MD5Sum and stream forms must agree. Empty text still has a digest, and "Zoë" is
    // hashed as its UTF-8 bytes, so this source has to stay UTF-8.
    for (auto [text, digest] : {std::pair{"hello", "5d41402abc4b2a76b9719d911017c592"},
                                {"", "d41d8cd98f00b204e9800998ecf8427e"},
                                {"Zoë", "fb44af73417cf03c023d098e7f07c114"}}) {
        EXPECT_EQ(CU::MD5(text), digest);
        EXPECT_EQ(CU::MD5Sum(text), digest);
        std::istringstream stream(text);
        EXPECT_EQ(CU::MD5(stream), digest);
    }
    // The digest starts with the bytes 5d 41 40 2a; read with the lowest byte first they give
    // 0x2a40415d.
    EXPECT_EQ(CU::MD5HashToInt("hello"), 0x2a40415d);
}

TEST(ConvertUtil, FixedIvEncryptionMatchesAes256Cbc) {
    UseTestCipher();
    const auto& iv = CU::TAVIK_AES_IV();
    // The lengths cover the padding. 13 bytes fill up to one block of 16, which is 24 Base64
    // characters; 27 bytes fill up to two blocks. The last text is exactly 16 bytes long and still
    // gains a whole block of padding, so its cipher text has 32 bytes, or 44 characters.
    for (auto [plain, cipher] : {std::pair{"Hello, Gorpy!", "188RLT3lOyfG7AG6NtHWBQ=="},
                                 {"{\"coins\":120,\"name\":\"Zoë\"}", "6CGj3Se75nKh3uBpbP6DVv7EK/VbDEDzRdY9EKvrcpk="},
                                 {"0123456789abcdef", "wvqtpgwt+xJbMc7xWuFvqO3AFkN31QvTSjKxZUEYL78="}}) {
        EXPECT_EQ(CU::EncryptData(plain, iv, false), cipher);
        EXPECT_EQ(CU::DecryptData(cipher, iv, false), plain);
        // The web-safe flag changes only the alphabet of the result, not the encrypted bytes.
        EXPECT_EQ(CU::EncryptData(plain, iv, true), CU::ToWebSafe(cipher));
        EXPECT_EQ(CU::DecryptData(CU::ToWebSafe(cipher), iv, true), plain);
    }
    // Empty text passes through in both directions: it gets no padding block and, with an empty IV
    // argument, no IV in front.
    EXPECT_EQ(CU::EncryptData("", iv, false), "");
    EXPECT_EQ(CU::EncryptData("", {}, true), "");
    EXPECT_EQ(CU::DecryptData("", iv, false), "");
}

TEST(ConvertUtil, RandomIvFormCarriesItsIv) {
    UseTestCipher();
    // IV 01 02 ... 10, written in front of the cipher text.
    EXPECT_EQ(CU::DecryptData("AQIDBAUGBwgJCgsMDQ4PEA==|XUQ02TCZCK735WOOqoVugg==", {}, false), "snapshot/text?");
    EXPECT_EQ(CU::DecryptData("AQIDBAUGBwgJCgsMDQ4PEA,,|XUQ02TCZCK735WOOqoVugg,,", {}, true), "snapshot/text?");

    for (bool safe : {false, true}) {
        // An empty IV argument asks for a new random IV on each call, so equal texts encrypt
        // differently. 16 bytes take 24 Base64 characters, the last two being padding, which puts
        // the bar at index 24.
        const std::string a = CU::EncryptData("same text", {}, safe);
        const std::string b = CU::EncryptData("same text", {}, safe);
        EXPECT_NE(a, b);
        ASSERT_EQ(a.find('|'), 24u);
        EXPECT_EQ(a.substr(22, 2), safe ? ",," : "==");
        if (safe) {
            EXPECT_EQ(a.find_first_of("+/="), std::string::npos);
        }
        EXPECT_EQ(CU::DecryptData(a, {}, safe), "same text");
        // No byte of a generated IV may be zero. If zeros were allowed, this would fail only now
        // and then, for about 6 in 100 IVs.
        for (auto byte : CU::DecodeBase64(safe ? CU::FromWebSafe(a.substr(0, 24)) : a.substr(0, 24)))
            EXPECT_NE(byte, 0);
    }
}

TEST(ConvertUtil, DamagedCipherTextsThrow) {
    UseTestCipher();
    const auto& iv = CU::TAVIK_AES_IV();
    // In order: foreign characters, missing padding, three bytes that are no whole block, and a
    // valid text with one character changed. The last still has the right length, so its damage
    // shows only after decryption.
    for (const char* text : {"not base64!", "188RLT3lOyfG7AG6NtHWBQ", "AAAA", "188RLT3lOyfG7AG6NtHWBA=="})
        EXPECT_THROW(CU::DecryptData(text, iv, false), DecodeError) << text;
    // Without an IV argument the text must bring its own: the first has no bar, the second an IV
    // of three bytes.
    for (const char* text : {"XUQ02TCZCK735WOOqoVugg==", "AQID|XUQ02TCZCK735WOOqoVugg=="})
        EXPECT_THROW(CU::DecryptData(text, {}, false), DecodeError) << text;
}

TEST(ConvertUtil, OnlyKeysOf32AndIvsOf16BytesAreAccepted) {
    CipherSettings settings = TestCipherSettings();
    EXPECT_NO_THROW(settings.Validate());
    // The unary plus turns each lambda into a plain function pointer; without it the four lambdas
    // have different types and cannot share one list. They give keys of 31 and 33 bytes and IVs of
    // 15 and 0.
    for (auto change : {+[](CipherSettings& s) { s.aesKey.pop_back(); }, +[](CipherSettings& s) { s.aesKey += "x"; },
                        +[](CipherSettings& s) { s.aesIv.pop_back(); }, +[](CipherSettings& s) { s.aesIv = ""; }}) {
        CipherSettings wrong = settings;
        change(wrong);
        EXPECT_THROW(CU::Configure(wrong), std::invalid_argument);
    }
    // A key of 16 bytes is legal for AES in general but refused here, as only the 256-bit form is
    // used.
    const Bytes shortKey(16, 1), iv(16, 2);
    EXPECT_THROW(CU::CreateAES(shortKey, iv), std::invalid_argument);

    // Loaded from the settings asset, a wrong length is a fault of that file.
    TempFolder content;
    std::filesystem::create_directory(content / "settings");
    platform::WriteFileAtomic(content / "settings" / "CipherSettings.yaml",
                              "aesKey: 'only-thirty-one-bytes-long-key!'\naesIv: 'J&6ty0%vnc,W_ga*'\n");
    engine::Resources::SetRoot(content.path());
    // The catch is written out because the message counts too: it names the asset, the field and
    // both lengths. FAIL is reached only when nothing was thrown.
    try {
        CU::TAVIK_AES_KEY();
        FAIL() << "a short key was accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_STREQ(error.what(), "settings/CipherSettings.yaml: aesKey must be 32 bytes, not 31");
    }
}

TEST(ConvertUtil, TheShippedSettingsAreLoadedOnFirstUse) {
    engine::Resources::SetRoot(platform::PackagedFolder());
    // The fixture's settings and the packaged asset must hold the same values, so change them
    // together.
    const auto expected = TestCipherSettings();
    EXPECT_EQ(CU::Settings().storeKey, expected.storeKey);
    // begin and end come from two calls, which form a range only because both refer to the same
    // container.
    EXPECT_EQ(std::string(CU::TAVIK_AES_KEY().begin(), CU::TAVIK_AES_KEY().end()), expected.aesKey);
    EXPECT_EQ(CU::EncryptData("Hello, Gorpy!", CU::TAVIK_AES_IV(), false), "188RLT3lOyfG7AG6NtHWBQ==");
}

TEST(ConvertUtil, Base64Forms) {
    EXPECT_EQ(CU::StringToBase64("Zoë?>", false), "Wm/Dqz8+");
    EXPECT_EQ(CU::StringToBase64("Zoë?>"), "Wm_Dqz8-");
    EXPECT_EQ(CU::StringToBase64("a"), "YQ,,");
    EXPECT_EQ(CU::StringToBase64(""), "");
    // The bar is left alone, so an IV and cipher text joined by it can be converted in one go.
    EXPECT_EQ(CU::Base64ToWebSafeBase64("a+b/c=|="), "a-b_c,|,");
    EXPECT_EQ(CU::Base64ToString("Wm_Dqz8-"), "Zoë?>");
    EXPECT_EQ(CU::Base64ToString("Wm/Dqz8+", false), "Zoë?>");
    // The byte that is not UTF-8 becomes U+FFFD instead of an error. The flag is left at its
    // web-safe default here, yet the plain characters are accepted.
    EXPECT_EQ(CU::Base64ToString("/w=="), "\xEF\xBF\xBD");  // not UTF-8
    EXPECT_EQ(CU::Base64ToString(""), "");
    // In order: a length that is no multiple of four, too much padding, padding before the end,
    // and a foreign character.
    for (const char* text : {"abc", "a===", "ab=c", "a*bc"})
        EXPECT_THROW(CU::Base64ToString(text, false), DecodeError) << text;
}

TEST(ConvertUtil, JsonToBase64WritesTheMapAsCompactJson) {
    const JsonValue::Map data{{"pid", "g12"}, {"score", 1500}, {"tags", JsonValue::List{"a", "b"}}};
    const std::string text = CU::JsonToBase64(data);
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(CU::Base64ToString(text), "{\"pid\":\"g12\",\"score\":1500,\"tags\":[\"a\",\"b\"]}");
    // An empty map gives the encoded text of "{}", not an empty text.
    EXPECT_EQ(CU::JsonToBase64({}), CU::StringToWebSafeBase64("{}"));
}

TEST(ConvertUtil, Nick) {
    // The nick joins the first three and the last four characters: "g12" and "6789" here. Shorter
    // texts overlap, so "abcde" gives "abc" and "bcde", and "ab" is used twice. Characters are
    // counted, not bytes, or the umlauts below would be cut apart.
    EXPECT_EQ(CU::CreateNick("g123456789"), "User#g126789");
    EXPECT_EQ(CU::CreateNick("abcde"), "User#abcbcde");
    EXPECT_EQ(CU::CreateNick("ab"), "User#abab");
    EXPECT_EQ(CU::CreateNick(""), "User#");
    EXPECT_EQ(CU::CreateNick("äöüßéèà"), "User#äöüßéèà");
}
