/*
 * Writes values through the store and then looks at the raw preferences underneath, or does the
 * reverse. The value itself is stored readable under its own key, and a second entry with the
 * suffix _dbl_tk holds a hash over key, type, private key and text. A read trusts the value only
 * if that hash still matches. The private key ends in the install identifier, so expected hashes
 * can be written down only when that identifier is fixed first.
 */
#include <cfloat>
#include <limits>

#include <gtest/gtest.h>

#include "storage/StorageFixture.h"
#include "storage/prefs/EncryptedPrefStore.h"

using namespace Tavik;
namespace Store = Tavik::EncryptedPrefStore;

using EncryptedPrefStoreTest = StorageTest;

// Hash entries written down with md5sum from the hash input
// KEY_TYPE_gorpy-saved-values-7Qm2xK9d0123456789abcdef0123456789abcdef_TEXT.
TEST_F(EncryptedPrefStoreTest, StoresTheValueAndItsHashEntry) {
    // Must come before any write, as each expected hash below contains the fixed identifier.
    UseFixedInstall();
    EXPECT_EQ(Store::PRIVATE_KEY(), std::string("gorpy-saved-values-7Qm2xK9d") + kInstall);

    EXPECT_EQ(Store::SetInt("_COIN", 120), 120);
    EXPECT_EQ(Store::SetFloat("_VOL", 0.1f), 0.1f);
    EXPECT_EQ(Store::SetString("_NAME", "Zoë"), "Zoë");
    EXPECT_TRUE(Store::SetBool("_ON", true));

    EXPECT_EQ(prefs.GetInt("_COIN"), 120);
    EXPECT_EQ(prefs.GetString("_COIN_dbl_tk"), "fc19f41cc3982d9deef5ef48508edb87");
    EXPECT_EQ(prefs.GetFloat("_VOL"), 0.1f);
    EXPECT_EQ(prefs.GetString("_VOL_dbl_tk"), "d3d692ec417ae396e49753360695ad03");
    EXPECT_EQ(prefs.GetString("_NAME"), "Zoë");
    EXPECT_EQ(prefs.GetString("_NAME_dbl_tk"), "e0bd77cafcb251924bd11b6dd9630fb0");
    // A bool is stored as an int, 1 for true.
    EXPECT_EQ(prefs.GetInt("_ON"), 1);
    EXPECT_EQ(prefs.GetString("_ON_dbl_tk"), "bdecbfb291147c71f84a24a7b3bf8691");

    // The defaults differ from the stored values, so a read that fell back could not go unnoticed.
    EXPECT_EQ(Store::GetInt("_COIN", 7), 120);
    EXPECT_EQ(Store::GetFloat("_VOL", 7), 0.1f);
    EXPECT_EQ(Store::GetString("_NAME", "x"), "Zoë");
    EXPECT_TRUE(Store::GetBool("_ON"));
}

TEST_F(EncryptedPrefStoreTest, ReadsCheckTheHashAndStoreMissingDefaults) {
    EXPECT_EQ(Store::GetInt("_A", 5), 5);
    EXPECT_TRUE(Store::HasKey("_A"));
    EXPECT_EQ(prefs.GetInt("_A"), 5);
    // The empty default is stored as well, so the key exists afterwards.
    EXPECT_EQ(Store::GetString("_S"), "");
    EXPECT_TRUE(Store::HasKey("_S"));

    // A value changed without its hash reads as the caller's default and stays as it is.
    prefs.SetInt("_A", 999);
    EXPECT_EQ(Store::GetInt("_A", 3), 3);
    EXPECT_EQ(prefs.GetInt("_A"), 999);
    // A value of another type reads as the default too.
    prefs.SetString("_A", "999");
    EXPECT_EQ(Store::GetInt("_A", 4), 4);

    // A value without its hash entry is missing: the default is stored over it.
    Store::SetInt("_B", 12);
    prefs.DeleteKey("_B_dbl_tk");
    EXPECT_FALSE(Store::HasKey("_B"));
    EXPECT_EQ(Store::GetInt("_B", 7), 7);
    EXPECT_EQ(prefs.GetInt("_B"), 7);
    // Returns 7 and not 0: the read before stored its default together with a new hash entry.
    EXPECT_EQ(Store::GetInt("_B", 0), 7);

    Store::SetInt("_FLAG", 2);
    // Only 1 reads as true. The 2 has a matching hash, so it counts as a stored false and the
    // default true is not used.
    EXPECT_FALSE(Store::GetBool("_FLAG", true));
    EXPECT_TRUE(Store::GetBool("_NEW_FLAG", true));
    EXPECT_EQ(prefs.GetInt("_NEW_FLAG"), 1);

    // Each value must give the same text on writing and on reading, or its hash would not match
    // and 42 would come back. NaN could not be checked this way, as it is not equal to itself.
    for (float f : {-0.0f, FLT_MAX, 1e-30f, std::numeric_limits<float>::infinity()}) {
        Store::SetFloat("_F", f);
        EXPECT_EQ(Store::GetFloat("_F", 42), f);
    }

    Store::DeleteKey("_A");
    EXPECT_FALSE(prefs.HasKey("_A"));
    EXPECT_FALSE(prefs.HasKey("_A_dbl_tk"));
}

TEST_F(EncryptedPrefStoreTest, PrivateKeyIsFixedForTheProcess) {
    EXPECT_FALSE(prefs.HasKey("_TK_"));
    const std::string key = Store::PRIVATE_KEY();
    ASSERT_TRUE(prefs.HasKey("_TK_"));  // made on first use
    EXPECT_EQ(key, "gorpy-saved-values-7Qm2xK9d" + prefs.GetString("_TK_"));
    Store::SetInt("_X", 1);
    const std::string hash = prefs.GetString("_X_dbl_tk");

    // Removes the install identifier too, but the private key made from it stays in memory. Later
    // writes therefore get the same hash as before, and entries already made stay readable for the
    // rest of the process.
    Store::DeleteAll();
    EXPECT_FALSE(prefs.HasKey("_X"));
    EXPECT_FALSE(prefs.HasKey("_TK_"));
    EXPECT_EQ(Store::PRIVATE_KEY(), key);
    Store::SetInt("_X", 1);
    EXPECT_EQ(prefs.GetString("_X_dbl_tk"), hash);
}

TEST(EncryptedPrefStore, FloatTextHasSevenSignificantDigits) {
    // This text goes into the hash, so another format would invalidate the float entries already
    // stored. 1234567.5 has eight digits and is rounded to 1234568. The exponent form starts at
    // 1E+07 on one side and below 0.0001 on the other, with a sign and at least two digits.
    for (auto [value, text] : {std::pair{0.1f, "0.1"},
                               {1.0f, "1"},
                               {-2.5f, "-2.5"},
                               {1234567.5f, "1234568"},
                               {1e7f, "1E+07"},
                               {0.0001f, "0.0001"},
                               {0.00001f, "1E-05"},
                               {FLT_MAX, "3.402823E+38"},
                               {std::numeric_limits<float>::infinity(), "Infinity"},
                               {std::numeric_limits<float>::quiet_NaN(), "NaN"}})
        EXPECT_EQ(Store::FloatText(value), text);
}

TEST_F(EncryptedPrefStoreTest, ValueTypesAndHashKeys) {
    Store::SetInt("_I", 3);
    Store::SetFloat("_F", 2.5f);
    Store::SetString("_S", "plain");
    // A bar alone does not make a string array; this must still be reported as a string.
    Store::SetString("_P", "a|b");
    Store::SetString("_ARR", "AQ==");          // an int array's text
    Store::SetString("_TXT", "AwIAAQ==|abc");  // a string array's text
    prefs.SetString("_NOHASH", "1");
    struct Case {
        const char* key;
        std::string value;
        Store::ValueType type;
    };
    // The hash entry must fit the given text first; a text that differs from the stored one, or a
    // key without an entry, is Unknown. Both arrays were written as strings, so only the form of
    // their text tells them apart from a plain string.
    const Case cases[] = {
        {"_I", "3", Store::ValueType::Int},           {"_F", "2.5", Store::ValueType::Float},
        {"_S", "plain", Store::ValueType::String},    {"_P", "a|b", Store::ValueType::String},
        {"_ARR", "AQ==", Store::ValueType::IntArray}, {"_TXT", "AwIAAQ==|abc", Store::ValueType::StringArray},
        {"_S", "changed", Store::ValueType::Unknown}, {"_NOHASH", "1", Store::ValueType::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Store::GetValueType(c.key, c.value), c.type) << c.key << " " << c.value;

    EXPECT_TRUE(Store::IsEncryptedKey("_COIN_dbl_tk"));
    EXPECT_FALSE(Store::IsEncryptedKey("_COIN"));
    EXPECT_EQ(Store::DecryptKey("_COIN_dbl_tk"), "_COIN");
    // A key without the suffix comes back unchanged.
    EXPECT_EQ(Store::DecryptKey("_COIN"), "_COIN");
}
