#include "storage/snapshot/DataSnapshot.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "engine/core/Format.h"
#include "platform/Prefs.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "storage/snapshot/PersistentFiles.h"

namespace Tavik {

namespace {

using ValueType = DataSnapshot::ValueType;
namespace Hashed = EncryptedPrefStore;

platform::Prefs& Plain() {
    return platform::Prefs::instance();
}

std::string Encode(std::string_view text) {
    return ConvertUtil::StringToBase64(text, true);
}

/// Throws `std::invalid_argument` for a text that is not web-safe Base64.
std::string Decode(std::string_view text) {
    try {
        return ConvertUtil::Base64ToString(text, true);
    } catch (const DecodeError& e) {
        throw std::invalid_argument(e.what());
    }
}

std::string FloatText(float value) {
    return engine::Format("{0:0.0000}", value);
}

template <class N>
N ReadNumber(std::string_view text) {
    N value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("Not a number in a snapshot record: " + std::string(text));
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char mark) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(mark);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

/// Each element of an array payload, decoded; an empty payload is an empty array.
std::vector<std::string> Elements(std::string_view payload) {
    std::vector<std::string> out;
    if (payload.empty())
        return out;
    for (auto part : Split(payload, ';'))
        out.push_back(Decode(part));
    return out;
}

template <class T, class F>
std::string JoinEncoded(const std::vector<T>& values, F&& text) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += ';';
        out += Encode(text(values[i]));
    }
    return out;
}

bool IsFileType(int type) {
    return type == static_cast<int>(ValueType::File);
}

bool IsArrayType(int type) {
    return type >= static_cast<int>(ValueType::FloatArray) && type <= static_cast<int>(ValueType::StringArray);
}

/// A path that stays inside the persistent folder: relative, without a ".." part.
bool IsSafePath(std::string_view key) {
    const std::filesystem::path path(key);
    if (key.empty() || path.has_root_path())
        return false;
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

bool IsValidKey(std::string_view key, int type) {
    if (key.find_first_of(":|") != std::string_view::npos)
        return false;
    return !IsFileType(type) || IsSafePath(key);
}

struct Record {
    std::string_view key;
    int type = 0;
    bool flag = false;
    std::string_view payload;
};

/// Throws `std::invalid_argument` for a record without its four fields or with a bad flag.
Record Cut(std::string_view text) {
    const auto parts = Split(text, ':');
    if (parts.size() != 4)
        throw std::invalid_argument("A snapshot record needs four fields: " + std::string(text));
    if (parts[2] != "0" && parts[2] != "1")
        throw std::invalid_argument("A snapshot record has a bad flag: " + std::string(text));
    return {parts[0], ReadNumber<int>(parts[1]), parts[2] == "1", parts[3]};
}

/// Reads the payload as its type, so that a record that would fail later fails now.
void CheckPayload(const Record& r) {
    auto one = [&r](std::string_view encoded) {
        const std::string text = Decode(encoded);
        switch (static_cast<ValueType>(r.type)) {
            case ValueType::Int:
            case ValueType::IntArray: ReadNumber<int>(text); break;
            case ValueType::Float:
            case ValueType::FloatArray: ReadNumber<float>(text); break;
            default: break;
        }
    };
    if (IsArrayType(r.type)) {
        if (!r.payload.empty())
            for (auto part : Split(r.payload, ';'))
                one(part);
    } else {
        one(r.payload);
    }
}

std::string MakeRecord(std::string_view key, ValueType type, bool flag, std::string_view payload) {
    return std::string(key) + ":" + std::to_string(static_cast<int>(type)) + ":" + (flag ? "1" : "0") + ":" +
           std::string(payload);
}

bool IsHeader(std::string_view key) {
    return key == DataSnapshot::PF_KEY_REVISION || key == DataSnapshot::PF_KEY_TIMESTAMP;
}

}  // namespace

// Records -------------------------------------------------------------------------------------

bool DataSnapshot::Put(std::string_view key, ValueType type, bool flag, std::string payload) {
    if (!IsValidKey(key, static_cast<int>(type)))
        return false;
    std::string text = MakeRecord(key, type, flag, payload);
    const auto [it, added] = index.emplace(std::string(key), records.size());
    if (added)
        records.emplace_back(std::string(key), std::move(text));
    else
        records[it->second].second = std::move(text);
    return true;
}

const std::string* DataSnapshot::Payload(std::string_view key) const {
    const auto it = index.find(std::string(key));
    return it == index.end() ? nullptr : &records[it->second].second;
}

std::string DataSnapshot::GetValue(std::string_view key) const {
    const std::string* record = Payload(key);
    return record ? *record : std::string();
}

bool DataSnapshot::Parse(std::string_view data) {
    if (data.empty()) {
        records.clear();
        index.clear();
        return false;
    }
    std::vector<std::pair<std::string, std::string>> read;
    std::unordered_map<std::string, std::size_t> readIndex;
    std::int32_t readRevision = 0;
    std::int32_t readTimestamp = 0;
    try {
        const std::string text = Decode(data);
        for (auto piece : Split(text, '|')) {
            const Record r = Cut(piece);
            if (!IsValidKey(r.key, r.type))
                throw std::invalid_argument("A snapshot record has a refused key: " + std::string(r.key));
            CheckPayload(r);
            const auto [it, added] = readIndex.emplace(std::string(r.key), read.size());
            if (added)
                read.emplace_back(std::string(r.key), std::string(piece));
            else
                read[it->second].second = std::string(piece);
        }
        auto header = [&](std::string_view key) -> std::int32_t {
            const auto it = readIndex.find(std::string(key));
            if (it == readIndex.end())
                return 0;
            return ReadNumber<std::int32_t>(Decode(Cut(read[it->second].second).payload));
        };
        readRevision = header(PF_KEY_REVISION);
        readTimestamp = header(PF_KEY_TIMESTAMP);
    } catch (const std::invalid_argument&) {
        return false;
    }
    records = std::move(read);
    index = std::move(readIndex);
    revisionNumber = readRevision;
    timestampNumber = readTimestamp;
    return true;
}

std::string DataSnapshot::ToString() const {
    if (records.empty())
        return {};
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(revisionNumber) + 1u);
    std::string body = MakeRecord(PF_KEY_REVISION, ValueType::Int, true, Encode(std::to_string(next))) + "|" +
                       MakeRecord(PF_KEY_TIMESTAMP, ValueType::Int, true, Encode(std::to_string(timestampNumber)));
    for (const auto& [key, record] : records) {
        if (IsHeader(key))
            continue;
        body += "|";
        body += record;
    }
    return Encode(body);
}

// Getters -------------------------------------------------------------------------------------

std::string DataSnapshot::GetString(std::string_view key) const {
    const std::string* record = Payload(key);
    return record ? Decode(Cut(*record).payload) : std::string();
}

int DataSnapshot::GetInt(std::string_view key) const {
    const std::string* record = Payload(key);
    return record ? ReadNumber<int>(Decode(Cut(*record).payload)) : 0;
}

float DataSnapshot::GetFloat(std::string_view key) const {
    const std::string* record = Payload(key);
    return record ? ReadNumber<float>(Decode(Cut(*record).payload)) : 0.0f;
}

bool DataSnapshot::GetBool(std::string_view key) const {
    const std::string* record = Payload(key);
    return record && Decode(Cut(*record).payload) == "1";
}

std::vector<std::string> DataSnapshot::GetStringArray(std::string_view key) const {
    const std::string* record = Payload(key);
    return record ? Elements(Cut(*record).payload) : std::vector<std::string>();
}

std::vector<int> DataSnapshot::GetIntArray(std::string_view key) const {
    std::vector<int> out;
    for (const auto& e : GetStringArray(key))
        out.push_back(ReadNumber<int>(e));
    return out;
}

std::vector<float> DataSnapshot::GetFloatArray(std::string_view key) const {
    std::vector<float> out;
    for (const auto& e : GetStringArray(key))
        out.push_back(ReadNumber<float>(e));
    return out;
}

std::vector<bool> DataSnapshot::GetBoolArray(std::string_view key) const {
    std::vector<bool> out;
    for (const auto& e : GetStringArray(key))
        out.push_back(e == "1");
    return out;
}

std::string DataSnapshot::GetFileContents(std::string_view key) const {
    return GetString(key);
}

// Capturing setters ---------------------------------------------------------------------------

bool DataSnapshot::SetString(std::string_view key, Store store) {
    if (store == Store::Encrypted)
        return Hashed::HasKey(key) && SetString(key, Hashed::GetString(key), store);
    return Plain().HasKey(key) && SetString(key, Plain().GetString(key), store);
}

bool DataSnapshot::SetInt(std::string_view key, Store store) {
    if (store == Store::Encrypted)
        return Hashed::HasKey(key) && SetInt(key, Hashed::GetInt(key), store);
    return Plain().HasKey(key) && SetInt(key, Plain().GetInt(key), store);
}

bool DataSnapshot::SetFloat(std::string_view key, Store store) {
    if (store == Store::Encrypted)
        return Hashed::HasKey(key) && SetFloat(key, Hashed::GetFloat(key), store);
    return Plain().HasKey(key) && SetFloat(key, Plain().GetFloat(key), store);
}

bool DataSnapshot::SetBool(std::string_view key, Store store) {
    if (store == Store::Encrypted)
        return Hashed::HasKey(key) && SetBool(key, Hashed::GetBool(key), store);
    return Plain().HasKey(key) && SetBool(key, Plain().GetInt(key) == 1, store);
}

bool DataSnapshot::SetStringArray(std::string_view key) {
    return Hashed::HasKey(key) && SetStringArray(key, Hashed::GetStringArray(key));
}

bool DataSnapshot::SetIntArray(std::string_view key) {
    return Hashed::HasKey(key) && SetIntArray(key, Hashed::GetIntArray(key));
}

bool DataSnapshot::SetFloatArray(std::string_view key) {
    return Hashed::HasKey(key) && SetFloatArray(key, Hashed::GetFloatArray(key));
}

bool DataSnapshot::SetBoolArray(std::string_view key) {
    return Hashed::HasKey(key) && SetBoolArray(key, Hashed::GetBoolArray(key));
}

bool DataSnapshot::SetFileContents(std::string_view key, Store store) {
    if (!IsSafePath(key) || !PersistentFiles::instance().IsExists(key))
        return false;
    return SetFileContents(key, LoadFileContents(key, store == Store::Encrypted), store);
}

// Value setters -------------------------------------------------------------------------------

bool DataSnapshot::SetString(std::string_view key, std::string_view value, Store store) {
    return Put(key, ValueType::String, store == Store::Encrypted, Encode(value));
}

bool DataSnapshot::SetInt(std::string_view key, int value, Store store) {
    return Put(key, ValueType::Int, store == Store::Encrypted, Encode(std::to_string(value)));
}

bool DataSnapshot::SetFloat(std::string_view key, float value, Store store) {
    return Put(key, ValueType::Float, store == Store::Encrypted, Encode(FloatText(value)));
}

bool DataSnapshot::SetBool(std::string_view key, bool value, Store store) {
    return Put(key, ValueType::Bool, store == Store::Encrypted, Encode(value ? "1" : "0"));
}

bool DataSnapshot::SetStringArray(std::string_view key, const std::vector<std::string>& value) {
    return Put(key, ValueType::StringArray, true, JoinEncoded(value, [](const std::string& v) { return v; }));
}

bool DataSnapshot::SetIntArray(std::string_view key, const std::vector<int>& value) {
    return Put(key, ValueType::IntArray, true, JoinEncoded(value, [](int v) { return std::to_string(v); }));
}

bool DataSnapshot::SetFloatArray(std::string_view key, const std::vector<float>& value) {
    return Put(key, ValueType::FloatArray, true, JoinEncoded(value, [](float v) { return FloatText(v); }));
}

bool DataSnapshot::SetBoolArray(std::string_view key, const std::vector<bool>& value) {
    return Put(key, ValueType::BoolArray, true, JoinEncoded(value, [](bool v) { return std::string(v ? "1" : "0"); }));
}

bool DataSnapshot::SetFileContents(std::string_view key, std::string_view value, Store store) {
    return Put(key, ValueType::File, store == Store::Encrypted, Encode(value));
}

// Files ---------------------------------------------------------------------------------------

std::string DataSnapshot::LoadFileContents(std::string_view filepath, bool isEncrypted) {
    const auto text = PersistentFiles::instance().ReadText(filepath);
    if (!text)
        return {};
    if (!isEncrypted)
        return *text;
    try {
        return ConvertUtil::DecryptData(*text);
    } catch (const DecodeError&) {
        return {};
    }
}

void DataSnapshot::SaveFileContents(std::string_view filepath, std::string_view data, bool isEncrypted) {
    PersistentFiles::instance().WriteText(filepath, isEncrypted ? ConvertUtil::EncryptData(data) : std::string(data));
}

// Writing back and comparing ------------------------------------------------------------------

void DataSnapshot::Apply() const {
    std::vector<std::function<void()>> writes;
    for (const auto& [key, text] : records) {
        const Record r = Cut(text);
        const std::string k(r.key);
        const bool hashed = r.flag;
        switch (static_cast<ValueType>(r.type)) {
            case ValueType::Float: {
                const float v = GetFloat(k);
                writes.push_back([=] { hashed ? (void)Hashed::SetFloat(k, v) : Plain().SetFloat(k, v); });
                break;
            }
            case ValueType::Int: {
                const int v = GetInt(k);
                writes.push_back([=] { hashed ? (void)Hashed::SetInt(k, v) : Plain().SetInt(k, v); });
                break;
            }
            case ValueType::Bool: {
                const bool v = GetBool(k);
                writes.push_back([=] { hashed ? (void)Hashed::SetBool(k, v) : Plain().SetInt(k, v ? 1 : 0); });
                break;
            }
            case ValueType::String: {
                std::string v = GetString(k);
                writes.push_back([=] { hashed ? (void)Hashed::SetString(k, v) : Plain().SetString(k, v); });
                break;
            }
            case ValueType::FloatArray: {
                auto v = GetFloatArray(k);
                writes.push_back([=] { Hashed::SetFloatArray(k, v); });
                break;
            }
            case ValueType::IntArray: {
                auto v = GetIntArray(k);
                writes.push_back([=] { Hashed::SetIntArray(k, v); });
                break;
            }
            case ValueType::BoolArray: {
                auto v = GetBoolArray(k);
                writes.push_back([=] { Hashed::SetBoolArray(k, v); });
                break;
            }
            case ValueType::StringArray: {
                auto v = GetStringArray(k);
                writes.push_back([=] { Hashed::SetStringArray(k, v); });
                break;
            }
            case ValueType::File: {
                std::string v = GetFileContents(k);
                writes.push_back([=] { SaveFileContents(k, v, hashed); });
                break;
            }
            default: break;
        }
    }
    for (const auto& write : writes)
        write();
}

std::vector<std::string> DataSnapshot::CheckChangedValues(const std::vector<Item>& keys) const {
    std::vector<std::string> changed;
    for (const Item& item : keys) {
        const bool onDevice = item.type == ValueType::File ? PersistentFiles::instance().IsExists(item.key)
                              : item.isEncrypted           ? Hashed::HasKey(item.key)
                                                           : Plain().HasKey(item.key);
        const bool inSnapshot = HasKey(item.key);
        if (onDevice != inSnapshot) {
            changed.push_back(item.key);
            continue;
        }
        if (!onDevice)
            continue;
        bool differs = false;
        switch (item.type) {
            case ValueType::Float:
                differs = (item.isEncrypted ? Hashed::GetFloat(item.key, 0) : Plain().GetFloat(item.key)) !=
                          GetFloat(item.key);
                break;
            case ValueType::Int:
                differs =
                    (item.isEncrypted ? Hashed::GetInt(item.key, 0) : Plain().GetInt(item.key)) != GetInt(item.key);
                break;
            case ValueType::String:
                differs = (item.isEncrypted ? Hashed::GetString(item.key, "") : Plain().GetString(item.key)) !=
                          GetString(item.key);
                break;
            case ValueType::Bool:
                differs =
                    (item.isEncrypted ? Hashed::GetBool(item.key) : Plain().GetInt(item.key) == 1) != GetBool(item.key);
                break;
            case ValueType::FloatArray: differs = Hashed::GetFloatArray(item.key) != GetFloatArray(item.key); break;
            case ValueType::IntArray: differs = Hashed::GetIntArray(item.key) != GetIntArray(item.key); break;
            case ValueType::BoolArray: differs = Hashed::GetBoolArray(item.key) != GetBoolArray(item.key); break;
            case ValueType::StringArray: differs = Hashed::GetStringArray(item.key) != GetStringArray(item.key); break;
            case ValueType::File:
                differs = LoadFileContents(item.key, item.isEncrypted) != GetFileContents(item.key);
                break;
            case ValueType::Unknown: break;
        }
        if (differs)
            changed.push_back(item.key);
    }
    return changed;
}

}  // namespace Tavik
