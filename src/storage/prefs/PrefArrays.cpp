// The array codecs of the hashed store: every array is one text stored with SetString.
//   number arrays: Base64 of a type byte and 4-byte little-endian numbers;
//   bool arrays:   Base64 of a type byte, a 32-bit count and the elements as bits;
//   text arrays:   Base64 of a type byte and one UTF-16 length byte an element, "|", the texts.

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/convert/Utf.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Tavik::EncryptedPrefStore {

namespace {

constexpr std::string_view kTag = "[TAVIK::EncryptedPrefStore] ";

void LogCorrupt(std::string_view operation, std::string_view key) {
    engine::Log::Error(std::string(kTag) + std::string(operation) + ":: Corrupt preference file for " +
                       std::string(key));
}

// Reads and writes 4-byte little-endian numbers whatever the host's byte order.
struct Cursor {
    Bytes& bytes;
    std::size_t idx = 1;

    void PutInt32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            bytes[idx++] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    void PutFloat(float value) { PutInt32(std::bit_cast<std::int32_t>(value)); }
    std::int32_t Int32() {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t(bytes[idx++]) << (8 * i);
        return static_cast<std::int32_t>(bits);
    }
    float Float() { return std::bit_cast<float>(Int32()); }
};

// What each kind of number array stores for one element.
template <class T>
struct Numbers;
template <>
struct Numbers<int> {
    static constexpr ArrayType type = ArrayType::Int32;
    static constexpr int count = 1;
    static constexpr const char* name = "Int32";
    static void Put(Cursor& c, int v) { c.PutInt32(v); }
    static int Take(Cursor& c) { return c.Int32(); }
};
template <>
struct Numbers<float> {
    static constexpr ArrayType type = ArrayType::Float;
    static constexpr int count = 1;
    static constexpr const char* name = "Float";
    static void Put(Cursor& c, float v) { c.PutFloat(v); }
    static float Take(Cursor& c) { return c.Float(); }
};
template <>
struct Numbers<glm::vec2> {
    static constexpr ArrayType type = ArrayType::Vector2;
    static constexpr int count = 2;
    static constexpr const char* name = "Vector2";
    static void Put(Cursor& c, glm::vec2 v) {
        c.PutFloat(v.x);
        c.PutFloat(v.y);
    }
    static glm::vec2 Take(Cursor& c) {
        const float x = c.Float();
        return {x, c.Float()};
    }
};
template <>
struct Numbers<glm::vec3> {
    static constexpr ArrayType type = ArrayType::Vector3;
    static constexpr int count = 3;
    static constexpr const char* name = "Vector3";
    static void Put(Cursor& c, glm::vec3 v) {
        c.PutFloat(v.x);
        c.PutFloat(v.y);
        c.PutFloat(v.z);
    }
    static glm::vec3 Take(Cursor& c) {
        const float x = c.Float(), y = c.Float();
        return {x, y, c.Float()};
    }
};
template <>
struct Numbers<glm::quat> {
    static constexpr ArrayType type = ArrayType::Quaternion;
    static constexpr int count = 4;
    static constexpr const char* name = "Quaternion";
    static void Put(Cursor& c, glm::quat v) {
        c.PutFloat(v.x);
        c.PutFloat(v.y);
        c.PutFloat(v.z);
        c.PutFloat(v.w);
    }
    static glm::quat Take(Cursor& c) {
        const float x = c.Float(), y = c.Float(), z = c.Float();
        return glm::quat(c.Float(), x, y, z);  // glm takes w first
    }
};
template <>
struct Numbers<engine::Color> {
    static constexpr ArrayType type = ArrayType::Color;
    static constexpr int count = 4;
    static constexpr const char* name = "Color";
    static void Put(Cursor& c, engine::Color v) {
        c.PutFloat(v.r);
        c.PutFloat(v.g);
        c.PutFloat(v.b);
        c.PutFloat(v.a);
    }
    static engine::Color Take(Cursor& c) {
        const float r = c.Float(), g = c.Float(), b = c.Float();
        return {r, g, b, c.Float()};
    }
};

template <class T>
std::vector<T> SetNumbers(std::string_view key, const std::vector<T>& value) {
    using N = Numbers<T>;
    Bytes bytes(1 + 4 * N::count * value.size());
    bytes[0] = static_cast<std::uint8_t>(N::type);
    Cursor cursor{bytes};
    for (const T& element : value)
        N::Put(cursor, element);
    SetString(key, ConvertUtil::EncodeBase64(bytes));
    return value;
}

template <class T>
std::vector<T> GetNumbers(std::string_view key) {
    using N = Numbers<T>;
    if (!HasKey(key))
        return SetNumbers<T>(key, {});
    Bytes bytes;
    try {
        bytes = ConvertUtil::DecodeBase64(GetString(key, {}));
    } catch (const DecodeError&) {
    }
    constexpr std::size_t elementSize = 4 * N::count;
    if (bytes.empty() || (bytes.size() - 1) % elementSize != 0) {
        LogCorrupt("GetArray<T>", key);
        return {};
    }
    if (bytes[0] != static_cast<std::uint8_t>(N::type)) {
        engine::Log::Error(std::string(kTag) + "GetArray<T>:: " + std::string(key) + " is not a " + N::name + " array");
        return {};
    }
    std::vector<T> out;
    out.reserve((bytes.size() - 1) / elementSize);
    Cursor cursor{bytes};
    while (cursor.idx < bytes.size())
        out.push_back(N::Take(cursor));
    return out;
}

// What each kind of text array writes for one element, and how it reads it back.
template <class T>
struct Texts;
template <>
struct Texts<std::string> {
    static constexpr ArrayType type = ArrayType::String;
    static constexpr const char* reader = "GetStringArray";
    static std::string Write(const std::string& v) { return v; }
    static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
};
template <>
struct Texts<DateTime> {
    static constexpr ArrayType type = ArrayType::DateTime;
    static constexpr const char* reader = "GetDateTimeArray";
    static std::string Write(const DateTime& v) { return v.ToRoundTripString(); }
    static std::optional<DateTime> Read(std::string_view text) { return DateTime::ParseRoundTrip(text); }
};
template <>
struct Texts<TimeSpan> {
    static constexpr ArrayType type = ArrayType::TimeSpan;
    static constexpr const char* reader = "GetTimeSpanArray";
    static std::string Write(const TimeSpan& v) { return v.ToConstantString(); }
    static std::optional<TimeSpan> Read(std::string_view text) { return TimeSpan::ParseConstant(text); }
};

template <class T>
std::vector<T> SetTexts(std::string_view key, const std::vector<T>& value) {
    using X = Texts<T>;
    // Every length is checked before anything is written: one byte holds at most 255 units.
    std::vector<std::string> texts;
    texts.reserve(value.size());
    Bytes header(1 + value.size());
    header[0] = static_cast<std::uint8_t>(X::type);
    for (std::size_t i = 0; i < value.size(); ++i) {
        texts.push_back(X::Write(value[i]));
        const auto units = Utf::Utf16Length(texts.back());
        if (!units)
            throw std::invalid_argument("Element " + std::to_string(i) + " of " + std::string(key) +
                                        " is not UTF-8 text");
        if (*units > 255)
            throw std::length_error("Element " + std::to_string(i) + " of " + std::string(key) + " has " +
                                    std::to_string(*units) + " UTF-16 units; at most 255 can be stored");
        header[1 + i] = static_cast<std::uint8_t>(*units);
    }
    std::string stored = ConvertUtil::EncodeBase64(header) + "|";
    for (const auto& text : texts)
        stored += text;
    SetString(key, stored);
    return value;
}

template <class T>
std::vector<T> GetTexts(std::string_view key) {
    using X = Texts<T>;
    if (!HasKey(key))
        return SetTexts<T>(key, {});
    const std::string stored = GetString(key, {});
    auto corrupt = [&] {
        LogCorrupt(X::reader, key);
        return std::vector<T>();
    };
    // The Base64 of a header of at least one byte takes four characters before the "|".
    const std::size_t bar = stored.find('|');
    if (bar == std::string::npos || bar < 4)
        return corrupt();
    Bytes header;
    try {
        header = ConvertUtil::DecodeBase64(std::string_view(stored).substr(0, bar));
    } catch (const DecodeError&) {
        return corrupt();
    }
    if (header.empty())
        return corrupt();
    std::vector<T> out;
    out.reserve(header.size() - 1);
    std::string_view rest = std::string_view(stored).substr(bar + 1);
    for (std::size_t i = 1; i < header.size(); ++i) {
        const auto bytes = Utf::PrefixOfUtf16Length(rest, header[i]);
        if (!bytes)
            return corrupt();
        auto element = X::Read(rest.substr(0, *bytes));
        if (!element)
            return corrupt();
        out.push_back(std::move(*element));
        rest.remove_prefix(*bytes);
    }
    return out;
}

std::vector<bool> SetBools(std::string_view key, const std::vector<bool>& value) {
    Bytes bytes(5 + (value.size() + 7) / 8);
    bytes[0] = static_cast<std::uint8_t>(ArrayType::Bool);
    Cursor cursor{bytes};
    cursor.PutInt32(static_cast<std::int32_t>(value.size()));
    for (std::size_t i = 0; i < value.size(); ++i)
        if (value[i])
            bytes[5 + i / 8] = static_cast<std::uint8_t>(bytes[5 + i / 8] | (1u << (i % 8)));
    SetString(key, ConvertUtil::EncodeBase64(bytes));
    return value;
}

constexpr std::int32_t MAX_PADDED_BOOLS = 1 << 20;

std::vector<bool> GetBools(std::string_view key) {
    if (!HasKey(key))
        return SetBools(key, {});
    Bytes bytes;
    try {
        bytes = ConvertUtil::DecodeBase64(GetString(key, {}));
    } catch (const DecodeError&) {
    }
    if (bytes.size() < 5) {
        LogCorrupt("GetBoolArray", key);
        return {};
    }
    Cursor cursor{bytes};
    const std::int32_t count = cursor.Int32();
    const std::size_t storedBits = (bytes.size() - 5) * 8;
    // A count beyond the stored bits reads the missing elements as false, up to a limit: a count
    // that no text of this size was written with would otherwise fill memory.
    if (count < 0 || (static_cast<std::size_t>(count) > storedBits && count > MAX_PADDED_BOOLS)) {
        LogCorrupt("GetBoolArray", key);
        return {};
    }
    std::vector<bool> out(static_cast<std::size_t>(count), false);
    for (std::size_t i = 0; i < out.size() && 5 + i / 8 < bytes.size(); ++i)
        out[i] = (bytes[5 + i / 8] >> (i % 8)) & 1;
    return out;
}

template <class T, class Get, class Set>
std::vector<T> GetOrSet(std::string_view key, const std::vector<T>& defaultValue, Get get, Set set) {
    return HasKey(key) ? get(key) : set(key, defaultValue);
}

template <class T>
std::vector<T> Repeated(const T& value, int size) {
    if (size < 0)
        throw std::invalid_argument("An array cannot have a negative size");
    return std::vector<T>(static_cast<std::size_t>(size), value);
}

template <class T, class Get, class Set>
std::vector<T> Add(std::string_view key, const T& v, bool unique, Get get, Set set) {
    std::vector<T> values = get(key);
    if (unique && std::find(values.begin(), values.end(), v) != values.end())
        return values;
    values.push_back(v);
    return set(key, values);
}

}  // namespace

// The public families, each a thin layer over the shared codecs above.

std::vector<int> SetIntArray(std::string_view key, const std::vector<int>& value) {
    return SetNumbers(key, value);
}
std::vector<int> GetIntArray(std::string_view key) {
    return GetNumbers<int>(key);
}
std::vector<int> GetIntArray(std::string_view key, const std::vector<int>& defaultValue) {
    return GetOrSet(key, defaultValue, GetNumbers<int>, SetNumbers<int>);
}
std::vector<int> GetIntArray(std::string_view key, int defaultValue, int size) {
    return HasKey(key) ? GetNumbers<int>(key) : SetNumbers(key, Repeated(defaultValue, size));
}
std::vector<int> AddIntArray(std::string_view key, int v, bool unique) {
    return Add(key, v, unique, GetNumbers<int>, SetNumbers<int>);
}

std::vector<float> SetFloatArray(std::string_view key, const std::vector<float>& value) {
    return SetNumbers(key, value);
}
std::vector<float> GetFloatArray(std::string_view key) {
    return GetNumbers<float>(key);
}
std::vector<float> GetFloatArray(std::string_view key, const std::vector<float>& defaultValue) {
    return GetOrSet(key, defaultValue, GetNumbers<float>, SetNumbers<float>);
}
std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int size) {
    return HasKey(key) ? GetNumbers<float>(key) : SetNumbers(key, Repeated(defaultValue, size));
}
std::vector<float> AddFloatArray(std::string_view key, float v, bool unique) {
    return Add(key, v, unique, GetNumbers<float>, SetNumbers<float>);
}

std::vector<glm::vec2> SetVector2Array(std::string_view key, const std::vector<glm::vec2>& value) {
    return SetNumbers(key, value);
}
std::vector<glm::vec2> GetVector2Array(std::string_view key) {
    return GetNumbers<glm::vec2>(key);
}
std::vector<glm::vec2> GetVector2Array(std::string_view key, const std::vector<glm::vec2>& defaultValue) {
    return GetOrSet(key, defaultValue, GetNumbers<glm::vec2>, SetNumbers<glm::vec2>);
}
std::vector<glm::vec2> GetVector2Array(std::string_view key, glm::vec2 defaultValue, int size) {
    return HasKey(key) ? GetNumbers<glm::vec2>(key) : SetNumbers(key, Repeated(defaultValue, size));
}
std::vector<glm::vec2> AddVector2Array(std::string_view key, glm::vec2 v, bool unique) {
    return Add(key, v, unique, GetNumbers<glm::vec2>, SetNumbers<glm::vec2>);
}

std::vector<glm::vec3> SetVector3Array(std::string_view key, const std::vector<glm::vec3>& value) {
    return SetNumbers(key, value);
}
std::vector<glm::vec3> GetVector3Array(std::string_view key) {
    return GetNumbers<glm::vec3>(key);
}
std::vector<glm::vec3> GetVector3Array(std::string_view key, const std::vector<glm::vec3>& defaultValue) {
    return GetOrSet(key, defaultValue, GetNumbers<glm::vec3>, SetNumbers<glm::vec3>);
}
std::vector<glm::vec3> GetVector3Array(std::string_view key, glm::vec3 defaultValue, int size) {
    return HasKey(key) ? GetNumbers<glm::vec3>(key) : SetNumbers(key, Repeated(defaultValue, size));
}
std::vector<glm::vec3> AddVector3Array(std::string_view key, glm::vec3 v, bool unique) {
    return Add(key, v, unique, GetNumbers<glm::vec3>, SetNumbers<glm::vec3>);
}

std::vector<glm::quat> SetQuaternionArray(std::string_view key, const std::vector<glm::quat>& value) {
    return SetNumbers(key, value);
}
std::vector<glm::quat> GetQuaternionArray(std::string_view key) {
    return GetNumbers<glm::quat>(key);
}
std::vector<glm::quat> GetQuaternionArray(std::string_view key, const std::vector<glm::quat>& defaultValue) {
    return GetOrSet(key, defaultValue, GetNumbers<glm::quat>, SetNumbers<glm::quat>);
}
std::vector<glm::quat> GetQuaternionArray(std::string_view key, glm::quat defaultValue, int size) {
    return HasKey(key) ? GetNumbers<glm::quat>(key) : SetNumbers(key, Repeated(defaultValue, size));
}
std::vector<glm::quat> AddQuaternionArray(std::string_view key, glm::quat v, bool unique) {
    return Add(key, v, unique, GetNumbers<glm::quat>, SetNumbers<glm::quat>);
}

std::vector<engine::Color> SetColorArray(std::string_view key, const std::vector<engine::Color>& value) {
    return SetNumbers(key, value);
}
std::vector<engine::Color> GetColorArray(std::string_view key) {
    return GetNumbers<engine::Color>(key);
}
std::vector<engine::Color> GetColorArray(std::string_view key, const std::vector<engine::Color>& defaultValue) {
    return GetOrSet(key, defaultValue, GetNumbers<engine::Color>, SetNumbers<engine::Color>);
}
std::vector<engine::Color> GetColorArray(std::string_view key, engine::Color defaultValue, int size) {
    return HasKey(key) ? GetNumbers<engine::Color>(key) : SetNumbers(key, Repeated(defaultValue, size));
}
std::vector<engine::Color> AddColorArray(std::string_view key, engine::Color v, bool unique) {
    return Add(key, v, unique, GetNumbers<engine::Color>, SetNumbers<engine::Color>);
}

std::vector<std::string> SetStringArray(std::string_view key, const std::vector<std::string>& value) {
    return SetTexts(key, value);
}
std::vector<std::string> GetStringArray(std::string_view key) {
    return GetTexts<std::string>(key);
}
std::vector<std::string> GetStringArray(std::string_view key, const std::vector<std::string>& defaultValue) {
    return GetOrSet(key, defaultValue, GetTexts<std::string>, SetTexts<std::string>);
}
std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue, int size) {
    return HasKey(key) ? GetTexts<std::string>(key) : SetTexts(key, Repeated(std::string(defaultValue), size));
}
std::vector<std::string> AddStringArray(std::string_view key, std::string_view v, bool unique) {
    return Add(key, std::string(v), unique, GetTexts<std::string>, SetTexts<std::string>);
}

std::vector<DateTime> SetDateTimeArray(std::string_view key, const std::vector<DateTime>& value) {
    return SetTexts(key, value);
}
std::vector<DateTime> GetDateTimeArray(std::string_view key) {
    return GetTexts<DateTime>(key);
}
std::vector<DateTime> GetDateTimeArray(std::string_view key, const std::vector<DateTime>& defaultValue) {
    return GetOrSet(key, defaultValue, GetTexts<DateTime>, SetTexts<DateTime>);
}
std::vector<DateTime> GetDateTimeArray(std::string_view key, DateTime defaultValue, int size) {
    return HasKey(key) ? GetTexts<DateTime>(key) : SetTexts(key, Repeated(defaultValue, size));
}
std::vector<DateTime> AddDateTimeArray(std::string_view key, DateTime v, bool unique) {
    return Add(key, v, unique, GetTexts<DateTime>, SetTexts<DateTime>);
}

std::vector<TimeSpan> SetTimeSpanArray(std::string_view key, const std::vector<TimeSpan>& value) {
    return SetTexts(key, value);
}
std::vector<TimeSpan> GetTimeSpanArray(std::string_view key) {
    return GetTexts<TimeSpan>(key);
}
std::vector<TimeSpan> GetTimeSpanArray(std::string_view key, const std::vector<TimeSpan>& defaultValue) {
    return GetOrSet(key, defaultValue, GetTexts<TimeSpan>, SetTexts<TimeSpan>);
}
std::vector<TimeSpan> GetTimeSpanArray(std::string_view key, TimeSpan defaultValue, int size) {
    return HasKey(key) ? GetTexts<TimeSpan>(key) : SetTexts(key, Repeated(defaultValue, size));
}
std::vector<TimeSpan> AddTimeSpanArray(std::string_view key, TimeSpan v, bool unique) {
    return Add(key, v, unique, GetTexts<TimeSpan>, SetTexts<TimeSpan>);
}

std::vector<bool> SetBoolArray(std::string_view key, const std::vector<bool>& value) {
    return SetBools(key, value);
}
std::vector<bool> GetBoolArray(std::string_view key) {
    return GetBools(key);
}
std::vector<bool> GetBoolArray(std::string_view key, const std::vector<bool>& defaultValue) {
    return GetOrSet(key, defaultValue, GetBools, SetBools);
}
std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int size) {
    return HasKey(key) ? GetBools(key) : SetBools(key, Repeated(defaultValue, size));
}

namespace {

template <class T>
T GetText(std::string_view key, T defaultValue, const char* reader) {
    if (!HasKey(key)) {
        SetString(key, Texts<T>::Write(defaultValue));
        return defaultValue;
    }
    const std::string text = GetString(key, {});
    if (text.empty())
        return defaultValue;
    if (auto value = Texts<T>::Read(text))
        return *value;
    LogCorrupt(reader, key);
    return defaultValue;
}

}  // namespace

// Single vectors, quaternions and colours are float arrays, not arrays of their own kind.
glm::vec2 SetVector2(std::string_view key, glm::vec2 value) {
    SetFloatArray(key, {value.x, value.y});
    return value;
}
glm::vec2 GetVector2(std::string_view key) {
    return GetVector2(key, glm::vec2(0, 0));
}
glm::vec2 GetVector2(std::string_view key, glm::vec2 defaultValue) {
    if (!HasKey(key))
        return SetVector2(key, defaultValue);
    const auto n = GetFloatArray(key);
    return n.size() >= 2 ? glm::vec2(n[0], n[1]) : defaultValue;
}

glm::vec3 SetVector3(std::string_view key, glm::vec3 value) {
    SetFloatArray(key, {value.x, value.y, value.z});
    return value;
}
glm::vec3 GetVector3(std::string_view key) {
    return GetVector3(key, glm::vec3(0, 0, 0));
}
glm::vec3 GetVector3(std::string_view key, glm::vec3 defaultValue) {
    if (!HasKey(key))
        return SetVector3(key, defaultValue);
    const auto n = GetFloatArray(key);
    return n.size() >= 3 ? glm::vec3(n[0], n[1], n[2]) : defaultValue;
}

glm::quat SetQuaternion(std::string_view key, glm::quat value) {
    SetFloatArray(key, {value.x, value.y, value.z, value.w});
    return value;
}
glm::quat GetQuaternion(std::string_view key) {
    return GetQuaternion(key, glm::quat(1, 0, 0, 0));
}
glm::quat GetQuaternion(std::string_view key, glm::quat defaultValue) {
    if (!HasKey(key))
        return SetQuaternion(key, defaultValue);
    const auto n = GetFloatArray(key);
    return n.size() >= 4 ? glm::quat(n[3], n[0], n[1], n[2]) : defaultValue;
}

engine::Color SetColor(std::string_view key, engine::Color value) {
    SetFloatArray(key, {value.r, value.g, value.b, value.a});
    return value;
}
engine::Color GetColor(std::string_view key) {
    return GetColor(key, engine::Color{0, 0, 0, 0});
}
engine::Color GetColor(std::string_view key, engine::Color defaultValue) {
    if (!HasKey(key))
        return SetColor(key, defaultValue);
    const auto n = GetFloatArray(key);
    return n.size() >= 4 ? engine::Color{n[0], n[1], n[2], n[3]} : defaultValue;
}

DateTime SetDateTime(std::string_view key, DateTime value) {
    SetString(key, value.ToRoundTripString());
    return value;
}
DateTime GetDateTime(std::string_view key) {
    return GetDateTime(key, DateTime{});
}
DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    return GetText(key, defaultValue, "GetDateTime");
}

TimeSpan SetTimeSpan(std::string_view key, TimeSpan value) {
    SetString(key, value.ToConstantString());
    return value;
}
TimeSpan GetTimeSpan(std::string_view key) {
    return GetTimeSpan(key, TimeSpan{});
}
TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue) {
    return GetText(key, defaultValue, "GetTimeSpan");
}

}  // namespace Tavik::EncryptedPrefStore
