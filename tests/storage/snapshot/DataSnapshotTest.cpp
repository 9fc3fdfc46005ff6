/*
 * Exercises the snapshot as a text format and as a bridge to the device. Its text is Base64 around
 * records joined by '|', each made of key, kind, store flag and an encoded payload, behind a
 * header of revision and timestamp. The tests follow a snapshot from explicit or captured values
 * through ToString and Parse to Apply and the comparison with the device. Preferences come from
 * the storage fixture, while files go to an in-memory folder that is installed for each test.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "storage/StorageFixture.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "storage/snapshot/DataSnapshot.h"
#include "storage/snapshot/MemoryFiles.h"
#include "storage/snapshot/PersistentFiles.h"

namespace {

using Tavik::DataSnapshot;
using Store = Tavik::DataSnapshot::Store;
using Type = Tavik::DataSnapshot::ValueType;
namespace Hashed = Tavik::EncryptedPrefStore;
namespace CU = Tavik::ConvertUtil;

class DataSnapshotTest : public StorageTest {
protected:
    // The installed folder is global state, so the destructor takes it out again; otherwise a
    // later test could write into this one's files. The test keeps its own reference to look
    // inside.
    DataSnapshotTest() : files(std::make_shared<MemoryFiles>()) { Tavik::PersistentFiles::Install(files); }
    ~DataSnapshotTest() override { Tavik::PersistentFiles::Install(nullptr); }

    /// The text inside a snapshot's outer Base64.
    static std::string Inner(const DataSnapshot& s) { return CU::Base64ToString(s.ToString()); }
    // The reverse of Inner, for building texts that the setters would refuse to produce.
    static std::string Outer(const std::string& inner) { return CU::StringToBase64(inner); }

    std::shared_ptr<MemoryFiles> files;
};

TEST_F(DataSnapshotTest, WritesRecordsBehindAFreshHeader) {
    DataSnapshot empty;
    EXPECT_TRUE(empty.isEmpty());
    // Without records not even a header is written, and Parse refuses the resulting empty text.
    EXPECT_EQ(empty.ToString(), "");
    EXPECT_FALSE(empty.Parse(""));
    EXPECT_TRUE(empty.isEmpty());

    DataSnapshot s;
    ASSERT_TRUE(s.SetInt("_COIN", 120));
    // The fields are the key, kind 2 for int, store flag 1 for hashed (0 would be plain), and the
    // Base64 of "120".
    EXPECT_EQ(s.GetValue("_COIN"), "_COIN:2:1:MTIw");
    // The header carries revision() + 1, here 0 + 1, and "MQ,," encodes that "1" with commas in
    // place of the usual '=' padding.
    EXPECT_EQ(Inner(s), "_CLOUDDATA_REVISION:2:1:MQ,,|_CLOUDDATA_TIMESTAMP:2:1:MA,,|_COIN:2:1:MTIw");
    EXPECT_EQ(s.revision(), 0);  // writing does not count up

    DataSnapshot read;
    ASSERT_TRUE(read.Parse(s.ToString()));
    EXPECT_EQ(read.revision(), 1);
    EXPECT_EQ(read.timestamp(), 0);
    EXPECT_EQ(read.GetInt("_COIN"), 120);
    EXPECT_TRUE(read.HasKey(DataSnapshot::PF_KEY_REVISION) && read.HasKey(DataSnapshot::PF_KEY_TIMESTAMP));

    // Written again, the parsed header is not repeated, so the revision goes on counting.
    read.setTimestamp(1700000000);
    DataSnapshot again;
    ASSERT_TRUE(again.Parse(read.ToString()));
    // The parsed revision was 1 and writing it again adds one, so a snapshot passed back and forth
    // counts its trips.
    EXPECT_EQ(again.revision(), 2);
    EXPECT_EQ(again.timestamp(), 1700000000);
    // The search starts at 1 to skip the header record at position 0, so a hit would be a second
    // one.
    EXPECT_EQ(Inner(read).find("_CLOUDDATA_REVISION", 1), std::string::npos);
}

TEST_F(DataSnapshotTest, PayloadsReadBackAsTheirKinds) {
    DataSnapshot s;
    s.SetBool("on", true, Store::Plain);
    s.SetBool("off", false);
    s.SetString("empty", "");
    // Both separators occur in this text; they do no harm because the payload is encoded.
    s.SetString("name", "Zoë: a|b");
    s.SetFloat("vol", 0.123456f);
    s.SetFloat("neg", -2.5f, Store::Plain);
    s.SetBoolArray("flags", {true, false, true});
    s.SetIntArray("ints", {3, -4});
    s.SetFloatArray("floats", {1.5f, 0.25f});
    s.SetStringArray("texts", {"a", "", "c;d"});
    s.SetStringArray("none", {});

    EXPECT_EQ(s.GetValue("on"), "on:3:0:" + CU::StringToBase64("1"));
    EXPECT_EQ(s.GetValue("off"), "off:3:1:" + CU::StringToBase64("0"));
    EXPECT_EQ(s.GetValue("empty"), "empty:4:1:");
    EXPECT_EQ(s.GetValue("vol"), "vol:1:1:" + CU::StringToBase64("0.1235"));
    // Elements are encoded one by one and then joined by ';', so a text such as "c;d" cannot be
    // split in the wrong place.
    EXPECT_EQ(s.GetValue("flags"),
              "flags:7:1:" + CU::StringToBase64("1") + ";" + CU::StringToBase64("0") + ";" + CU::StringToBase64("1"));

    DataSnapshot r;
    ASSERT_TRUE(r.Parse(s.ToString()));
    EXPECT_TRUE(r.GetBool("on"));
    EXPECT_FALSE(r.GetBool("off"));
    EXPECT_EQ(r.GetString("empty"), "");
    EXPECT_EQ(r.GetString("name"), "Zoë: a|b");
    // Floats are written with four decimals, so 0.123456 returns as 0.1235 and not as the value
    // set.
    EXPECT_FLOAT_EQ(r.GetFloat("vol"), 0.1235f);
    EXPECT_FLOAT_EQ(r.GetFloat("neg"), -2.5f);
    EXPECT_EQ(r.GetBoolArray("flags"), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(r.GetIntArray("ints"), (std::vector<int>{3, -4}));
    EXPECT_EQ(r.GetFloatArray("floats"), (std::vector<float>{1.5f, 0.25f}));
    EXPECT_EQ(r.GetStringArray("texts"), (std::vector<std::string>{"a", "", "c;d"}));
    EXPECT_TRUE(r.GetStringArray("none").empty());

    // Missing keys read as empty values; a getter of the wrong kind fails.
    EXPECT_EQ(r.GetInt("missing"), 0);
    EXPECT_EQ(r.GetString("missing"), "");
    EXPECT_TRUE(r.GetIntArray("missing").empty());
    // A missing key is normal and gives an empty value, but a record of another kind is a caller's
    // mistake and throws.
    EXPECT_THROW(r.GetInt("name"), std::invalid_argument);
}

TEST_F(DataSnapshotTest, RefusesKeysAndTextsThatWouldDoHarm) {
    DataSnapshot s;
    // Payloads are encoded but keys are not, so a key with ':' or '|' would break the record apart
    // when read.
    EXPECT_FALSE(s.SetInt("a:b", 1));
    EXPECT_FALSE(s.SetString("a|b", "x"));
    EXPECT_FALSE(s.SetFileContents("../outside.txt", "x"));
    EXPECT_FALSE(s.SetFileContents("/etc/passwd", "x"));
    // This path enters a folder before climbing out, so looking at the first part alone would not
    // catch it.
    EXPECT_FALSE(s.SetFileContents("saves/../../x", "x"));
    EXPECT_TRUE(s.isEmpty());
    ASSERT_TRUE(s.SetFileContents("saves/slot1.txt", "hello", Store::Plain));
    ASSERT_TRUE(s.SetInt("_COIN", 5));

    // Each of these fails as a whole and leaves the snapshot as it was.
    const std::string good = "_COIN:2:1:" + CU::StringToBase64("7");
    // Most of these start with a valid _COIN of 7, so a parser that stored records as it went
    // would be caught by the 5 below. After it come, in turn, an int that is no number, a missing
    // field, an unknown store flag, a file path leaving the folder, a revision that is no number,
    // and empty records.
    const std::string bad[] = {
        "not base64 at all!",
        Outer(good + "|_GEM:2:1:" + CU::StringToBase64("seven")),
        Outer(good + "|_GEM:2:1"),
        Outer(good + "|_GEM:2:yes:" + CU::StringToBase64("1")),
        Outer(good + "|../../evil:9:0:" + CU::StringToBase64("x")),
        Outer(good + "|_CLOUDDATA_REVISION:4:1:" + CU::StringToBase64("many")),
        Outer(good + "||"),
    };
    for (const auto& text : bad) {
        EXPECT_FALSE(s.Parse(text)) << text;
        EXPECT_EQ(s.GetInt("_COIN"), 5);
        EXPECT_EQ(s.GetFileContents("saves/slot1.txt"), "hello");
    }
    EXPECT_TRUE(s.Parse(Outer(good)));
    EXPECT_EQ(s.GetInt("_COIN"), 7);
    // A successful Parse replaces the whole content instead of merging, so the earlier file record
    // is gone.
    EXPECT_FALSE(s.HasKey("saves/slot1.txt"));
}

TEST_F(DataSnapshotTest, CapturesWhatTheDeviceHolds) {
    prefs.SetInt("plainCoin", 40);
    Hashed::SetInt("coin", 120);
    Hashed::SetBool("sound", true);
    Hashed::SetIntArray("levels", {1, 2, 3});
    prefs.SetInt("plainOn", 1);

    DataSnapshot s;
    // A setter without a value captures the device's current one, and returns false when the
    // chosen store has none.
    EXPECT_FALSE(s.SetInt("plainCoin"));  // only in the plain store: not a hashed value
    EXPECT_TRUE(s.SetInt("plainCoin", Store::Plain));
    EXPECT_EQ(s.GetValue("plainCoin"), "plainCoin:2:0:" + CU::StringToBase64("40"));
    EXPECT_TRUE(s.SetInt("coin"));
    EXPECT_TRUE(s.SetBool("sound"));
    EXPECT_TRUE(s.SetBool("plainOn", Store::Plain));
    EXPECT_TRUE(s.SetIntArray("levels"));
    EXPECT_FALSE(s.SetIntArray("missing"));
    EXPECT_FALSE(s.SetString("missing", Store::Plain));
    EXPECT_EQ(s.GetInt("coin"), 120);
    EXPECT_TRUE(s.GetBool("sound") && s.GetBool("plainOn"));
    EXPECT_EQ(s.GetIntArray("levels"), (std::vector<int>{1, 2, 3}));

    // A hashed value edited by hand is captured as the store's default.
    prefs.SetInt("coin", 999999);
    EXPECT_TRUE(s.SetInt("coin"));
    EXPECT_EQ(s.GetInt("coin"), 0);

    DataSnapshot::SaveFileContents("save.txt", "secret", true);
    // The last argument asks for encryption, so the folder must not hold the readable text.
    EXPECT_NE(files->files.at("save.txt"), "secret");
    EXPECT_EQ(DataSnapshot::LoadFileContents("save.txt", true), "secret");
    EXPECT_TRUE(s.SetFileContents("save.txt"));
    EXPECT_FALSE(s.SetFileContents("absent.txt"));
    // The snapshot holds the decrypted content, not the text found in the folder.
    EXPECT_EQ(s.GetFileContents("save.txt"), "secret");
    files->files["save.txt"] = "garbled";
    // Content that does not decrypt reads as empty instead of throwing.
    EXPECT_EQ(DataSnapshot::LoadFileContents("save.txt", true), "");
}

TEST_F(DataSnapshotTest, ApplyWritesEachRecordToItsStore) {
    DataSnapshot s;
    s.SetBool("plainOn", true, Store::Plain);
    s.SetBool("plainOff", false, Store::Plain);
    s.SetBool("hashedOn", true);
    s.SetFloat("vol", 0.5f, Store::Plain);
    s.SetString("name", "Ann");
    s.SetStringArray("words", {"x", "y"});
    s.SetFileContents("saves/a.txt", "plain text", Store::Plain);
    s.SetFileContents("saves/b.txt", "hidden text");
    // Applied after a trip through the text, so kinds and store flags must have survived parsing.
    DataSnapshot parsed;
    ASSERT_TRUE(parsed.Parse(s.ToString()));
    parsed.Apply();

    EXPECT_EQ(prefs.GetInt("plainOn"), 1);
    EXPECT_EQ(prefs.GetInt("plainOff"), 0);
    // A plain record must not create an entry in the hashed store as well.
    EXPECT_FALSE(Hashed::HasKey("plainOn"));
    EXPECT_TRUE(Hashed::HasKey("hashedOn") && Hashed::GetBool("hashedOn"));
    EXPECT_EQ(prefs.GetFloat("vol"), 0.5f);
    EXPECT_EQ(Hashed::GetString("name"), "Ann");
    EXPECT_EQ(Hashed::GetStringArray("words"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(files->files.at("saves/a.txt"), "plain text");
    EXPECT_EQ(DataSnapshot::LoadFileContents("saves/b.txt", true), "hidden text");
    // The header records are applied too, which leaves the revision on the device.
    EXPECT_EQ(Hashed::GetInt(std::string(DataSnapshot::PF_KEY_REVISION)), 1);
}

TEST_F(DataSnapshotTest, ReportsTheValuesThatDiffer) {
    Hashed::SetInt("same", 3);
    Hashed::SetInt("other", 4);
    Hashed::SetIntArray("longer", {1, 2, 3});
    Hashed::SetIntArray("element", {1, 2});
    Hashed::SetIntArray("equal", {1, 2});
    Hashed::SetFloat("fine", 0.123456f);
    prefs.SetInt("deviceOnly", 1);
    files->files["f.txt"] = "v1";

    DataSnapshot s;
    s.SetInt("same", 3);
    s.SetInt("other", 5);
    s.SetIntArray("longer", {1, 2});
    s.SetIntArray("element", {1, 9});
    s.SetIntArray("equal", {1, 2});
    s.SetString("snapshotOnly", "x");
    s.SetFloat("fine", 0.123456f);  // kept with four decimals, so it differs from the device
    s.SetFileContents("f.txt", "v2", Store::Plain);

    // The third field picks the store to compare with, false meaning plain, and is left at its
    // default for hashed values.
    const std::vector<DataSnapshot::Item> items = {
        {"same", Type::Int},
        {"other", Type::Int},
        {"longer", Type::IntArray},
        {"element", Type::IntArray},
        {"equal", Type::IntArray},
        {"snapshotOnly", Type::String},
        {"deviceOnly", Type::Int, false},
        {"nowhere", Type::Int},
        {"fine", Type::Float},
        {"f.txt", Type::File, false},
        {"same", Type::Unknown},
    };
    // Changes come back in the order of the items. A value present on one side only counts as
    // changed, while "nowhere", absent from both, and the item of unknown kind are not reported.
    EXPECT_EQ(s.CheckChangedValues(items),
              (std::vector<std::string>{"other", "longer", "element", "snapshotOnly", "deviceOnly", "fine", "f.txt"}));
}

}  // namespace
