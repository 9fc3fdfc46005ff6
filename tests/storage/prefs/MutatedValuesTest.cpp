// Stored texts that pass their check entry but were not written by the codecs (another writer, a
// hand edit with the check redone): every reader answers a value or its default, never a crash.
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/Mutations.h"
#include "platform/LogCapture.h"
#include "storage/StorageFixture.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "storage/secure/SafeData.h"
#include "storage/secure/SafeValues.h"

using namespace Tavik;
namespace Store = Tavik::EncryptedPrefStore;

namespace {

// Nothing is expected of the values read; a test fails when a reader crashes or lets an exception
// out.
class MutatedValuesTest : public StorageTest {
protected:
    /// Stores each variant of what `write` leaves under "_K", with a check entry that matches, and
    /// has `read` take it.
    void Feed(const std::function<void()>& write, const std::function<void()>& read, unsigned seed) {
        write();
        const std::string valid = prefs.GetString("_K");
        // The fragments come from the stored formats: the bar, padding and characters of both
        // Base64 alphabets, the marks of a date, and a large number.
        Mutator mutate(seed, {"|", "=", "+", "/", "-", "_", "A", "AAAA", "////", "T", "Z", ":", ".", "9999999"});
        for (int i = 0, n = Mutator::Count(1000); i < n; ++i) {
            // Written through the store and not into prefs, so that the hash is redone. With an
            // old hash the read would stop at the check and never reach the decoder.
            Store::SetString("_K", mutate(valid));
            read();
        }
    }
    LogCapture log;
};

TEST_F(MutatedValuesTest, ArraysAndCompoundValuesReadAsAValueOrEmpty) {
    const DateTime day = DateTime::FromCalendar(2026, 12, 29, 10, 30);
    const TimeSpan span{12'345'678'901};
    // Each entry pairs one writer with the readers that take its damaged text. Some readers belong
    // to another type, so a text of the wrong kind is covered as well.
    const struct {
        const char* kind;
        std::function<void()> write, read;
    } kinds[] = {
        {"ints",
         [] {
             // A small, a negative and a large number; 70000 no longer fits into two bytes.
             Store::SetIntArray("_K", {1, -1, 70000});
         },
         [] { Store::GetIntArray("_K"); }},
        {"floats",
         [] {
             Store::SetFloatArray("_K", {1.5f, -2});
         },
         [] { Store::GetFloatArray("_K"); }},
        {"bools",
         [] {
             // Nine values, one more than a byte has bits, so the packed form runs into a second
             // byte.
             Store::SetBoolArray("_K", {true, false, true, true, false, true, true, true, false});
         },
         [] { Store::GetBoolArray("_K"); }},
        {"strings",
         [] {
             // Covers an empty element in the middle and a text whose length in bytes, 6, differs
             // from its 4 characters.
             Store::SetStringArray("_K", {"ab", "", "c", "déjà"});
         },
         [] { Store::GetStringArray("_K"); }},
        {"vectors",
         [] {
             Store::SetVector3Array("_K", {{1, 2, 3}, {4, 5, 6}});
         },
         [] {
             Store::GetVector3Array("_K");
             Store::GetVector2Array("_K");
             Store::GetVector3("_K");
         }},
        {"rotations and colours", [] { Store::SetQuaternionArray("_K", {glm::quat(1, 0, 0, 0)}); },
         [] {
             Store::GetQuaternionArray("_K");
             Store::GetColorArray("_K");
             Store::GetQuaternion("_K");
             Store::GetColor("_K");
         }},
        {"dates",
         [day] {
             Store::SetDateTimeArray("_K", {day, DateTime{}});
         },
         [] {
             Store::GetDateTimeArray("_K");
             Store::GetDateTime("_K");
         }},
        {"time spans",
         [span] {
             Store::SetTimeSpanArray("_K", {span, TimeSpan{-1}});
         },
         [] {
             Store::GetTimeSpanArray("_K");
             Store::GetTimeSpan("_K");
         }},
    };
    unsigned seed = 21;
    for (const auto& k : kinds) {
        // Adds the kind to a failure message, as all kinds run through the same lines.
        SCOPED_TRACE(k.kind);
        // Each kind has its own seed, 21 to 28 in the order of the table.
        Feed(k.write, k.read, seed++);
    }
}

TEST_F(MutatedValuesTest, SavedValuesThatDoNotDecryptReadAsTheirDefaults) {
    // Builds a writer for Feed. The value is captured by copy, since the writer runs after this
    // call has returned.
    const auto encrypted = [](auto value) { return [value] { SafeData::Set("_K", value, SyncMode::Encrypt); }; };
    // Reads the one damaged text as every supported type, both directly and through the SafeInt
    // and SafeBool wrappers.
    const auto readAll = [] {
        SafeData::Get("_K", 7, SyncMode::Encrypt);
        SafeData::Get("_K", true, SyncMode::Encrypt);
        SafeData::Get("_K", 1.5f, SyncMode::Encrypt);
        SafeData::Get("_K", 2.25, SyncMode::Encrypt);
        SafeData::Get("_K", "slot", SyncMode::Encrypt);
        SafeData::Get("_K", BigInteger(5), SyncMode::Encrypt);
        SafeInt("_K", SyncMode::Encrypt).Get();
        SafeBool("_K", SyncMode::Encrypt).Get();
    };
    // Wrapped in std::string so that the writer keeps the text and not a pointer. The next line
    // starts from an int, whose encrypted text the other types then read too.
    Feed(encrypted(std::string("level=3;coins=120;a text long enough for several blocks")), readAll, 31);
    Feed(encrypted(123456), readAll, 32);
}

}  // namespace

namespace {

TEST_F(MutatedValuesTest, ABoolArrayThatClaimsMoreElementsThanAnyStoreHolds) {
    // The count comes from the stored text and cannot be believed: making room for 2147483647
    // elements before comparing it with the bits present could exhaust memory. Such a count and a
    // negative one give an empty array. A small excess is accepted: 10 elements need two bytes,
    // one is stored, and the last two read false.
    const struct {
        const char* text;
        std::size_t size;
    } cases[] = {
        {"Av///38F", 0},   // 02 | 2^31 - 1 | 05: a count far beyond the stored bits
        {"Av////8F", 0},   // 02 | -1 | 05
        {"AgoAAAAF", 10},  // 02 | 10 | 05: the bits missing beyond the stored byte read false
    };
    for (const auto& c : cases) {
        // SetString adds a matching hash, so the text gets past the check and its count reaches
        // the decoder.
        Store::SetString("_K", c.text);
        EXPECT_EQ(Store::GetBoolArray("_K").size(), c.size) << c.text;
    }
}

}  // namespace
