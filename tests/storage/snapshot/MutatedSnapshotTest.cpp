// Damaged snapshot texts: refused, or read record by record, where a payload that does not read as
// its kind is a clear error of its getter; applying what was read never crashes.
#include <memory>

#include <gtest/gtest.h>

#include "engine/Mutations.h"
#include "platform/LogCapture.h"
#include "storage/StorageFixture.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/snapshot/DataSnapshot.h"
#include "storage/snapshot/MemoryFiles.h"

namespace {

using Tavik::DataSnapshot;
namespace CU = Tavik::ConvertUtil;

class MutatedSnapshotTest : public StorageTest {
protected:
    MutatedSnapshotTest() : files(std::make_shared<MemoryFiles>()) { Tavik::PersistentFiles::Install(files); }
    ~MutatedSnapshotTest() override { Tavik::PersistentFiles::Install(nullptr); }

    /// Parses `text` and, when it reads, uses every record with every getter, writes the text
    /// again and applies it.
    void Use(const std::string& text) {
        DataSnapshot s;
        if (!s.Parse(text))
            return;
        using T = DataSnapshot::ValueType;
        const std::vector<DataSnapshot::Item> items{
            {"_COIN", T::Int, true},          {"_NAME", T::String, true},      {"_ON", T::Bool, false},
            {"_RATE", T::Float, true},        {"_UNITS", T::IntArray, true},   {"_FLAGS", T::BoolArray, true},
            {"_WORDS", T::StringArray, true}, {"_RATES", T::FloatArray, true}, {"save.txt", T::File, true}};
        for (const auto& item : items) {
            const char* key = item.key.c_str();
            for (int kind = 0; kind < 9; ++kind) {
                try {
                    switch (kind) {
                        case 0: s.GetInt(key); break;
                        case 1: s.GetFloat(key); break;
                        case 2: s.GetBool(key); break;
                        case 3: s.GetString(key); break;
                        case 4: s.GetIntArray(key); break;
                        case 5: s.GetFloatArray(key); break;
                        case 6: s.GetBoolArray(key); break;
                        case 7: s.GetStringArray(key); break;
                        default: s.GetFileContents(key); break;
                    }
                } catch (const std::invalid_argument&) {
                }
            }
        }
        s.ToString();
        // What was read is whole: it applies without a fault.
        s.Apply();
        try {
            s.CheckChangedValues(items);
        } catch (const std::invalid_argument&) {
            // a record of another kind than the item asks for
        }
    }

    std::shared_ptr<MemoryFiles> files;
    LogCapture log;
};

TEST_F(MutatedSnapshotTest, ADamagedSnapshotIsRefusedOrReadAsItsRecordsSay) {
    DataSnapshot valid;
    valid.SetInt("_COIN", 120);
    valid.SetString("_NAME", "Gorpy: the ball | the wheel");
    valid.SetBool("_ON", true, DataSnapshot::Store::Plain);
    valid.SetFloat("_RATE", 0.25f);
    valid.SetIntArray("_UNITS", {1, 7, -3});
    valid.SetBoolArray("_FLAGS", {true, false});
    valid.SetStringArray("_WORDS", {"a", "", "c;d"});
    valid.SetFloatArray("_RATES", {1.5f, -2});
    valid.SetFileContents("save.txt", "level 3", DataSnapshot::Store::Encrypted);
    const std::string text = valid.ToString();
    const std::string inner = CU::Base64ToString(text, true);

    Mutator outer(41, {"-", "_", ",", "A"});
    Mutator records(42,
                    {"|", ":", ";", ",", "1", "9", "10", "-1", "MQ,,", "_COIN", "save.txt", "../x", "/etc/x", "nan"});
    int read = 0;
    for (int i = 0, n = Mutator::Count(1500); i < n; ++i) {
        Use(outer(text));
        const std::string damaged = CU::StringToWebSafeBase64(records(inner));
        DataSnapshot probe;
        read += probe.Parse(damaged);
        Use(damaged);
    }
    EXPECT_GT(read, 0);
}

}  // namespace
