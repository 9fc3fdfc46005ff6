/*
 * Checks the value wrappers in their three modes: None stays in memory, Normal goes through the
 * hashed store, and Encrypt keeps an encrypted text there. Constructing a synced wrapper already
 * touches the store: it loads a readable entry, or else writes its initial value back. The tests
 * therefore build a second wrapper on the same key, with another initial value, to see what was
 * really persisted. Raw entries are read and altered through the fixture's prefs.
 */
#include <climits>

#include <gtest/gtest.h>

#include "platform/LogCapture.h"
#include "storage/StorageFixture.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "storage/secure/SafeValues.h"

using namespace Tavik;
namespace Store = Tavik::EncryptedPrefStore;

using SafeValuesTest = StorageTest;

TEST_F(SafeValuesTest, SyncedIntLoadsAndWritesBack) {
    SafeInt coins(5, "_COIN", SyncMode::Normal);
    EXPECT_EQ(coins.Get(), 5);
    EXPECT_EQ(prefs.GetInt("_COIN"), 5);
    // The default of -1 would show here if the hash entry were absent or wrong.
    EXPECT_EQ(Store::GetInt("_COIN", -1), 5);  // with a matching hash entry

    Store::SetInt("_COIN", 12);
    EXPECT_EQ(SafeInt(0, "_COIN", SyncMode::Normal).Get(), 12);
    prefs.SetInt("_COIN", 999);  // edited by hand
    // The changed number no longer matches its hash, so the initial value 0 is used and replaces
    // 999 in the store.
    EXPECT_EQ(SafeInt(0, "_COIN", SyncMode::Normal).Get(), 0);
    EXPECT_EQ(prefs.GetInt("_COIN"), 0);

    SafeInt five(5, "_ITEM_BOMB", SyncMode::Normal);
    EXPECT_EQ(five.Incr(-3), 2);
    EXPECT_EQ(five.Get(), 2);
    EXPECT_EQ(Store::GetInt("_ITEM_BOMB", -1), 2);

    SafeInt counter(INT_MAX);  // memory only; sums with the offset wrap
    EXPECT_EQ(counter.Get(), INT_MAX);
    // Overflow of a plain signed sum is undefined in C++, so this pins a defined result: INT_MAX +
    // 1 gives INT_MIN.
    EXPECT_EQ(counter.Incr(1), INT_MIN);
    EXPECT_EQ(SafeInt("_RUN", SyncMode::None).Get(), 0);
    // In mode None the key is accepted but never written.
    EXPECT_FALSE(prefs.HasKey("_RUN"));
    EXPECT_THROW(SafeInt(1, "", SyncMode::Normal), std::invalid_argument);
}

TEST_F(SafeValuesTest, SyncedBoolStoresAnInt) {
    // A string literal converts to bool more readily than to a string class, so without a fitting
    // overload the key would be taken as the initial value true.
    SafeBool sound("_USE_SFX", SyncMode::Normal);  // a key alone is not a flag
    EXPECT_FALSE(sound.Get());
    EXPECT_TRUE(sound.Toggle());
    EXPECT_TRUE(sound.Get());
    EXPECT_EQ(prefs.GetInt("_USE_SFX"), 1);
    EXPECT_TRUE(SafeBool(false, "_USE_SFX", SyncMode::Normal).Get());
    EXPECT_FALSE(sound.Reset(false));
    EXPECT_EQ(prefs.GetInt("_USE_SFX"), 0);
}

// The expected texts were made with the openssl command line: AES-256-CBC with the shipped key
// and fixed IV, in plain Base64.
TEST_F(SafeValuesTest, EncryptedValuesAreExactAndSurviveDamage) {
    SafeInt level(120, "_LEVEL", SyncMode::Encrypt);
    // A short text fills one 16-byte cipher block, which is 24 characters of Base64.
    EXPECT_EQ(prefs.GetString("_LEVEL"), "Uik/mgfQRffa8E/Gk7g2OA==");
    EXPECT_EQ(SafeInt(0, "_LEVEL", SyncMode::Encrypt).Get(), 120);

    SafeString slot(std::nullopt, "_GAMEDATA", SyncMode::Encrypt);
    EXPECT_EQ(prefs.GetString("_GAMEDATA"), "");  // an empty slot is the empty text
    EXPECT_TRUE(Store::HasKey("_GAMEDATA"));
    slot.Reset("{\"level\":3,\"coins\":250}");
    // These 23 characters of JSON are padded to two blocks, 32 bytes, and so to 44 characters of
    // Base64.
    EXPECT_EQ(prefs.GetString("_GAMEDATA"), "H2bsoXFjXZMq173dQZWlbQgm3m9p0zI5HQYmC2FBcyQ=");
    EXPECT_EQ(slot.Get(), "{\"level\":3,\"coins\":250}");
    EXPECT_EQ(SafeBool(false, "_NO_ADS", SyncMode::Encrypt).Toggle(), true);
    EXPECT_EQ(prefs.GetString("_NO_ADS"), "XO/TldHbM5nkZCpSfFEk7w==");  // "1"

    // Stored texts that do not decrypt, or decrypt to something that is no number, read as the
    // default, which a new secure value writes back.
    Store::SetString("_LEVEL", "not base64!");
    EXPECT_EQ(SafeInt(7, "_LEVEL", SyncMode::Encrypt).Get(), 7);
    // The default here is 0, so a 7 can only come from what the temporary on the line before wrote
    // back.
    EXPECT_EQ(SafeData::Get("_LEVEL", 0, SyncMode::Encrypt), 7);
    Store::SetString("_LEVEL", "n02vV4D5Yqbfpk6xlPLVdQ==");  // "2.5" is no int
    EXPECT_EQ(SafeData::Get("_LEVEL", 9, SyncMode::Encrypt), 9);
    EXPECT_EQ(SafeData::Get("_MISSING", "", SyncMode::Encrypt), "");
    EXPECT_EQ(prefs.GetString("_MISSING"), "");
}

TEST_F(SafeValuesTest, AFailedEncryptionKeepsTheStoredValue) {
    SafeString slot("saved", "_GAMEDATA", SyncMode::Encrypt);
    const std::string stored = prefs.GetString("_GAMEDATA");
    LogCapture log;
    // The byte FF cannot occur in valid UTF-8, so encryption fails. Reset does not throw; it logs
    // one error and leaves the entry alone.
    slot.Reset("\xff not UTF-8");
    EXPECT_EQ(prefs.GetString("_GAMEDATA"), stored);
    EXPECT_EQ(slot.Get(), "saved");
    ASSERT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
    // Checks only the prefix, leaving the rest of the message free to change.
    EXPECT_TRUE(log.At(engine::LogLevel::Error)[0].starts_with("[TAVIK::SafeData] Set:: ")) << log.lines[0].second;
}

TEST_F(SafeValuesTest, FloatFoldsItsQueueAndDoesNotOverflow) {
    SafeFloat f(0, "_F", SyncMode::Normal);
    for (int i = 0; i < 10; ++i)
        f.Incr(0.1f);
    // Adding 0.1f ten times in plain float arithmetic gives slightly more than 1, so exact
    // equality requires sums kept in fixed-point units.
    EXPECT_EQ(f.Get(), 1.0f);
    EXPECT_EQ(prefs.GetFloat("_F"), 1.0f);
    EXPECT_TRUE(f.Equal(1.0f));
    for (int i = 0; i < 25; ++i)
        f.Incr(0.5f);
    // 25 * 0.5 = 12.5 on top of the 1.0 from before.
    EXPECT_EQ(f.Get(), 13.5f);

    // Far beyond what 32-bit fixed point holds at this precision.
    SafeFloat big(3e7f);
    EXPECT_EQ(big.Get(), 3e7f);
    EXPECT_EQ(big.Incr(-6e7f), -3e7f);
    // The range check must come before the stored sum changes, as the next line confirms.
    EXPECT_THROW(big.Incr(1e30f), std::out_of_range);
    EXPECT_EQ(big.Get(), -3e7f);  // unchanged
    EXPECT_THROW(SafeFloat{1e30f}, std::out_of_range);

    SafeFloat coarse(2.125f);
    // The new precision also applies to the value already held.
    coarse.SetPrecision(100);
    EXPECT_EQ(coarse.Get(), 2.12f);  // 212.5 units round to the even 212
}

TEST_F(SafeValuesTest, DoubleKeepsThreeDecimalsAndItsSign) {
    // Values are kept in thousandths, so -0.0004 becomes 0. In -0.5 the whole part is zero and
    // cannot carry the sign. The last pair needs about 3e15 units, far beyond 32 bits but still
    // exact in a double.
    for (auto [in, out] : {std::pair{2.007, 2.007},
                           {-0.5, -0.5},
                           {-2.25, -2.25},
                           {1.0005, 1.0},
                           {-0.0004, 0.0},
                           {3e12 + 0.125, 3e12 + 0.125}}) {
        SafeDouble d(in);
        EXPECT_EQ(d.Get(), out) << in;
        EXPECT_TRUE(d.Equal(out));
    }
    SafeDouble synced(-0.5, "_D", SyncMode::Normal);
    EXPECT_EQ(prefs.GetString("_D"), "-0.500");
    EXPECT_EQ(SafeDouble(0, "_D", SyncMode::Normal).Get(), -0.5);
    EXPECT_EQ(synced.Incr(0.75), 0.25);
    EXPECT_EQ(prefs.GetString("_D"), "0.250");

    Store::SetString("_D", "twelve");  // passes the hash check, is no number
    // A text that is no number is handled like a missing one: the initial value is used and
    // written back with three decimals.
    EXPECT_EQ(SafeDouble(1.5, "_D", SyncMode::Normal).Get(), 1.5);
    EXPECT_EQ(prefs.GetString("_D"), "1.500");
    EXPECT_THROW(SafeDouble{1e300}, std::out_of_range);
}

TEST_F(SafeValuesTest, SyncedStringReadsTheStoreEachTime) {
    SafeString name("Ann", "_NAME", SyncMode::Normal);
    SafeString other(std::nullopt, "_NAME", SyncMode::Normal);
    // Constructing with no value does not clear an entry that exists.
    EXPECT_EQ(other.Get(), "Ann");
    other.Reset("Bea");
    // The first wrapper sees the second one's write, so neither may answer from a copy of its own.
    EXPECT_EQ(name.Get(), "Bea");

    SafeString memory("x");
    EXPECT_EQ(memory.Get(), "x");
    EXPECT_EQ(memory.Reset(std::nullopt), std::nullopt);
    // In memory, no value stays distinct from an empty text.
    EXPECT_EQ(memory.Get(), std::nullopt);
}

TEST_F(SafeValuesTest, BigIntegerPersistsItsDecimalText) {
    // Thirty digits do not fit a 64-bit integer, so a detour through a built-in type would show.
    const BigInteger huge = BigInteger::Parse("123456789012345678901234567890");
    SafeBigInteger score(huge, "_BIG", SyncMode::Normal);
    EXPECT_EQ(score.Get(), huge);
    EXPECT_EQ(prefs.GetString("_BIG"), "123456789012345678901234567890");
    EXPECT_EQ(score.Incr(BigInteger(-90)), BigInteger::Parse("123456789012345678901234567800"));
    // Without an initial value the stored text is the sole source of the number.
    EXPECT_EQ(SafeBigInteger("_BIG", SyncMode::Normal).Get(), BigInteger::Parse("123456789012345678901234567800"));
    EXPECT_EQ(SafeBigInteger(7, "_BIG2", SyncMode::Encrypt).Get(), BigInteger(7));
    EXPECT_EQ(SafeBigInteger("_BIG2", SyncMode::Encrypt).Get(), BigInteger(7));
}
