// The array codecs of the hashed store: every array is one text stored with SetString.
//   number arrays: Base64 of a type byte and 4-byte little-endian numbers;
//   bool arrays:   Base64 of a type byte, a 32-bit count and the elements as bits;
//   text arrays:   Base64 of a type byte and one UTF-16 length byte an element, "|", the texts.

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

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

template <class T>
std::vector<T> Repeated(const T& value, int size) {
    if (size < 0)
        throw std::invalid_argument("An array cannot have a negative size");
    return std::vector<T>(static_cast<std::size_t>(size), value);
}

// Which of the three codecs serves an element type.
template <class T>
constexpr bool kIsText = std::is_same_v<T, std::string> || std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>;

template <class T>
std::vector<T> Read(std::string_view key) {
    if constexpr (std::is_same_v<T, bool>)
        return GetBools(key);
    else if constexpr (kIsText<T>)
        return GetTexts<T>(key);
    else
        return GetNumbers<T>(key);
}

template <class T>
std::vector<T> Write(std::string_view key, const std::vector<T>& value) {
    if constexpr (std::is_same_v<T, bool>)
        return SetBools(key, value);
    else if constexpr (kIsText<T>)
        return SetTexts(key, value);
    else
        return SetNumbers(key, value);
}

}  // namespace

template <class T>
std::vector<T> ArraySetter<T>::operator()(std::string_view key, const std::vector<T>& value) const {
    return Write(key, value);
}

template <class T, class Arg>
std::vector<T> ArrayGetter<T, Arg>::operator()(std::string_view key) const {
    return Read<T>(key);
}
template <class T, class Arg>
std::vector<T> ArrayGetter<T, Arg>::operator()(std::string_view key, const std::vector<T>& defaultValue) const {
    return HasKey(key) ? Read<T>(key) : Write(key, defaultValue);
}
template <class T, class Arg>
std::vector<T> ArrayGetter<T, Arg>::operator()(std::string_view key, Arg defaultValue, int size) const {
    return HasKey(key) ? Read<T>(key) : Write(key, Repeated(T(defaultValue), size));
}

template <class T, class Arg>
std::vector<T> ArrayAdder<T, Arg>::operator()(std::string_view key, Arg v, bool unique) const {
    std::vector<T> values = Read<T>(key);
    const T element(v);
    if (unique && std::find(values.begin(), values.end(), element) != values.end())
        return values;
    values.push_back(element);
    return Write(key, values);
}

template struct ArraySetter<std::string>;
template struct ArrayGetter<std::string, std::string_view>;
template struct ArrayAdder<std::string, std::string_view>;
template struct ArraySetter<int>;
template struct ArrayGetter<int>;
template struct ArrayAdder<int>;
template struct ArraySetter<float>;
template struct ArrayGetter<float>;
template struct ArrayAdder<float>;
template struct ArraySetter<bool>;
template struct ArrayGetter<bool>;
template struct ArraySetter<glm::vec2>;
template struct ArrayGetter<glm::vec2>;
template struct ArrayAdder<glm::vec2>;
template struct ArraySetter<glm::vec3>;
template struct ArrayGetter<glm::vec3>;
template struct ArrayAdder<glm::vec3>;
template struct ArraySetter<glm::quat>;
template struct ArrayGetter<glm::quat>;
template struct ArrayAdder<glm::quat>;
template struct ArraySetter<engine::Color>;
template struct ArrayGetter<engine::Color>;
template struct ArrayAdder<engine::Color>;
template struct ArraySetter<DateTime>;
template struct ArrayGetter<DateTime>;
template struct ArrayAdder<DateTime>;
template struct ArraySetter<TimeSpan>;
template struct ArrayGetter<TimeSpan>;
template struct ArrayAdder<TimeSpan>;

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

namespace {

// A single vector, quaternion or colour is a float array of its components, not an array of its
// own kind. The components go through the element codec, so that they keep its order.
template <class T>
T SetComponents(std::string_view key, T value) {
    using N = Numbers<T>;
    Bytes bytes(1 + 4 * N::count);
    Cursor put{bytes};
    N::Put(put, value);
    Cursor take{bytes};
    std::vector<float> components(N::count);
    for (float& c : components)
        c = take.Float();
    SetFloatArray(key, components);
    return value;
}

template <class T>
T GetComponents(std::string_view key, T defaultValue) {
    using N = Numbers<T>;
    if (!HasKey(key))
        return SetComponents(key, defaultValue);
    const std::vector<float> components = GetFloatArray(key);
    if (components.size() < static_cast<std::size_t>(N::count))
        return defaultValue;
    Bytes bytes(1 + 4 * N::count);
    Cursor put{bytes};
    for (int i = 0; i < N::count; ++i)
        put.PutFloat(components[static_cast<std::size_t>(i)]);
    Cursor take{bytes};
    return N::Take(take);
}

}  // namespace

glm::vec2 SetVector2(std::string_view key, glm::vec2 value) {
    return SetComponents(key, value);
}
glm::vec2 GetVector2(std::string_view key) {
    return GetComponents(key, glm::vec2(0, 0));
}
glm::vec2 GetVector2(std::string_view key, glm::vec2 defaultValue) {
    return GetComponents(key, defaultValue);
}

glm::vec3 SetVector3(std::string_view key, glm::vec3 value) {
    return SetComponents(key, value);
}
glm::vec3 GetVector3(std::string_view key) {
    return GetComponents(key, glm::vec3(0, 0, 0));
}
glm::vec3 GetVector3(std::string_view key, glm::vec3 defaultValue) {
    return GetComponents(key, defaultValue);
}

glm::quat SetQuaternion(std::string_view key, glm::quat value) {
    return SetComponents(key, value);
}
glm::quat GetQuaternion(std::string_view key) {
    return GetComponents(key, glm::quat(1, 0, 0, 0));
}
glm::quat GetQuaternion(std::string_view key, glm::quat defaultValue) {
    return GetComponents(key, defaultValue);
}

engine::Color SetColor(std::string_view key, engine::Color value) {
    return SetComponents(key, value);
}
engine::Color GetColor(std::string_view key) {
    return GetComponents(key, engine::Color{0, 0, 0, 0});
}
engine::Color GetColor(std::string_view key, engine::Color defaultValue) {
    return GetComponents(key, defaultValue);
}

DateTime SetDateTime(std::string_view key, DateTime value) {
    SetString(key, Texts<DateTime>::Write(value));
    return value;
}
DateTime GetDateTime(std::string_view key) {
    return GetDateTime(key, DateTime{});
}
DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    return GetText(key, defaultValue, "GetDateTime");
}

TimeSpan SetTimeSpan(std::string_view key, TimeSpan value) {
    SetString(key, Texts<TimeSpan>::Write(value));
    return value;
}
TimeSpan GetTimeSpan(std::string_view key) {
    return GetTimeSpan(key, TimeSpan{});
}
TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue) {
    return GetText(key, defaultValue, "GetTimeSpan");
}

}  // namespace Tavik::EncryptedPrefStore
