#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tavik {

/// Packs chosen stored values (plain and hashed preferences, their arrays) and files of the
/// persistent folder into one text with a revision and a timestamp, and writes such a text back
/// to storage: a copy of the player's data to keep elsewhere, and a way to tell which of the
/// chosen values differ between the device and the copy.
///
/// The text is the web-safe Base64 of records joined with "|". A record is
/// "key:type:flag:payload": the type as the number of `ValueType`, the flag "1" for a value of
/// the hashed store (or an AES-encrypted file) and "0" otherwise, and the payload the web-safe
/// Base64 of the value's text; arrays join their elements, each encoded alone, with ";". Floats
/// keep four decimals, written with ".". Two header records, "_CLOUDDATA_REVISION" (the revision
/// + 1) and "_CLOUDDATA_TIMESTAMP", lead every text.
///
/// Keys that hold ":" or "|" are refused, and so are file paths that could leave the persistent
/// folder (absolute ones and those with a ".." part). An array of a single empty text travels as
/// an empty array: the format cannot tell the two apart.
class DataSnapshot {
public:
    static constexpr std::string_view PF_KEY_REVISION = "_CLOUDDATA_REVISION";
    static constexpr std::string_view PF_KEY_TIMESTAMP = "_CLOUDDATA_TIMESTAMP";

    enum class ValueType {
        Unknown = 0,
        Float = 1,
        Int = 2,
        Bool = 3,
        String = 4,
        FloatArray = 5,
        IntArray = 6,
        BoolArray = 7,
        StringArray = 8,
        File = 9,
    };

    /// Where a single value lives: the device's plain preference store, or the hashed store (for
    /// a file, AES-encrypted in the persistent folder).
    enum class Store { Plain, Encrypted };

    /// One value for `CheckChangedValues`.
    struct Item {
        Item(std::string key, ValueType type, bool isEncrypted = true)
            : key(std::move(key)), type(type), isEncrypted(isEncrypted) {}
        std::string key;
        ValueType type;
        bool isEncrypted;
    };

    bool isEmpty() const { return records.empty(); }
    bool HasKey(std::string_view key) const { return index.contains(std::string(key)); }
    /// The record text, or the empty text.
    std::string GetValue(std::string_view key) const;

    std::int32_t revision() const { return revisionNumber; }
    void setRevision(std::int32_t revision) { revisionNumber = revision; }
    std::int32_t timestamp() const { return timestampNumber; }
    void setTimestamp(std::int32_t timestamp) { timestampNumber = timestamp; }

    /// Reads a snapshot text. The text is checked whole first: every record must have its four
    /// fields, a known flag and a payload that reads as its type, and the header numbers must be
    /// numbers. A text that fails changes nothing and answers false. The empty text empties the
    /// snapshot and answers false. A later record of a key replaces an earlier one in its place.
    bool Parse(std::string_view data);
    /// The snapshot text; empty when nothing is recorded. The header carries `revision() + 1`;
    /// header records read by `Parse` are not written again. `revision()` itself is unchanged.
    std::string ToString() const;

    // Getters: for a missing key the empty text, 0, false or an empty array; otherwise the
    // record's payload read as the getter's kind, whatever type the record names. A payload that
    // does not read as that kind throws `std::invalid_argument`.
    std::string GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::vector<std::string> GetStringArray(std::string_view key) const;
    std::vector<int> GetIntArray(std::string_view key) const;
    std::vector<float> GetFloatArray(std::string_view key) const;
    std::vector<bool> GetBoolArray(std::string_view key) const;
    std::string GetFileContents(std::string_view key) const;

    // Capturing setters: record the value stored on the device now. A key missing from its store
    // (for the hashed store, the value or its hash entry), or a refused key, makes no record and
    // answers false. Hashed values are read with their hash check.
    bool SetString(std::string_view key, Store store = Store::Encrypted);
    bool SetInt(std::string_view key, Store store = Store::Encrypted);
    bool SetFloat(std::string_view key, Store store = Store::Encrypted);
    bool SetBool(std::string_view key, Store store = Store::Encrypted);
    /// Arrays live in the hashed store only.
    bool SetStringArray(std::string_view key);
    bool SetIntArray(std::string_view key);
    bool SetFloatArray(std::string_view key);
    bool SetBoolArray(std::string_view key);
    bool SetFileContents(std::string_view key, Store store = Store::Encrypted);

    // Value setters: record the value given; false only for a refused key.
    bool SetString(std::string_view key, std::string_view value, Store store = Store::Encrypted);
    bool SetString(std::string_view key, const char* value, Store store = Store::Encrypted) {
        return SetString(key, std::string_view(value), store);
    }
    bool SetInt(std::string_view key, int value, Store store = Store::Encrypted);
    bool SetFloat(std::string_view key, float value, Store store = Store::Encrypted);
    bool SetBool(std::string_view key, bool value, Store store = Store::Encrypted);
    bool SetStringArray(std::string_view key, const std::vector<std::string>& value);
    bool SetIntArray(std::string_view key, const std::vector<int>& value);
    bool SetFloatArray(std::string_view key, const std::vector<float>& value);
    bool SetBoolArray(std::string_view key, const std::vector<bool>& value);
    bool SetFileContents(std::string_view key, std::string_view value, Store store = Store::Encrypted);

    /// The text of a file of the persistent folder, AES-decrypted when `isEncrypted`; the empty
    /// text when the file does not exist or does not decrypt.
    static std::string LoadFileContents(std::string_view filepath, bool isEncrypted);
    /// Writes the text to the persistent folder, first AES-encrypted with a fresh random IV when
    /// `isEncrypted`.
    static void SaveFileContents(std::string_view filepath, std::string_view data, bool isEncrypted);

    /// Writes every record back to its store, in record order, the parsed header records to the
    /// hashed store like any other. Records of an unknown type are skipped. Every record is read
    /// before the first is written.
    void Apply() const;
    /// The keys of the items whose value differs between the device and the snapshot, in the
    /// order given: present on one side only, or present on both with another value. An item
    /// absent on both sides, or of the unknown type, is unchanged.
    std::vector<std::string> CheckChangedValues(const std::vector<Item>& keys) const;

private:
    bool Put(std::string_view key, ValueType type, bool flag, std::string payload);
    const std::string* Payload(std::string_view key) const;

    /// Records in the order their keys were first put.
    std::vector<std::pair<std::string, std::string>> records;
    std::unordered_map<std::string, std::size_t> index;
    std::int32_t revisionNumber = 0;
    std::int32_t timestampNumber = 0;
};

}  // namespace Tavik
