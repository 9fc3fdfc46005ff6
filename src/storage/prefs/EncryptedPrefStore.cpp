/*
 * Stores each value as a plain entry plus a hash entry, and checks the two against each other on
 * reading. Setters write the value first and then its hash; getters rebuild the same text from the
 * value they read and compare digests. The type word and the text form must therefore be identical
 * on both sides, or the value reads as the default. Bools go through the int functions.
 */
#include "storage/prefs/EncryptedPrefStore.h"

#include <charconv>
#include <cmath>

#include "engine/core/Format.h"
#include "platform/Prefs.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/device/EngineUtil.h"

namespace Tavik::EncryptedPrefStore {

namespace {

platform::Prefs& Store() {
    return platform::Prefs::instance();
}

// The underscore comes from the format, not from the suffix: "score" gives "score_dbl_tk".
std::string HashKey(std::string_view key) {
    return engine::Format(ENC_KEY_FORMAT, key, ENC_KEY_SUFFIX);
}

// The type word is part of the digest, so an int 5 and a string "5" under one key have different
// hashes.
std::string Digest(std::string_view key, std::string_view type, std::string_view value) {
    return ConvertUtil::MD5Sum(engine::Format(ENC_DATA_FORMAT, key, type, PRIVATE_KEY(), value));
}

}  // namespace

const std::string& PRIVATE_KEY() {
    // Built once, so the store's text must be set before the first hash is made or checked; a
    // later change to it has no effect in this process.
    static const std::string key = ConvertUtil::Settings().storeKey + EngineUtil::GetUniqueIdentifier();
    return key;
}

bool HasKey(std::string_view key) {
    // A value without its hash entry counts as missing, so the getters overwrite it with the
    // default. A hash that is present but wrong leaves the stored value as it is.
    return Store().HasKey(key) && Store().HasKey(HashKey(key));
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
    Store().DeleteKey(HashKey(key));
}

void DeleteAll() {
    Store().DeleteAll();
}

void SaveEncryption(std::string_view key, std::string_view type, std::string_view value) {
    Store().SetString(HashKey(key), Digest(key, type, value));
}

bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value) {
    const std::string hashKey = HashKey(key);
    return Store().HasKey(hashKey) && Store().GetString(hashKey) == Digest(key, type, value);
}

std::string FloatText(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    // `to_chars` ignores the locale and writes no terminator, hence the end taken from
    // `result.ptr`. 0.1f gives "0.1" and 16777216 gives "1.677722E+07". Changing the precision or
    // the exponent letter would make hashes already stored for such values fail.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    std::string out(text, result.ptr);
    for (char& c : out)
        if (c == 'e')
            c = 'E';
    return out;
}

std::string SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    SaveEncryption(key, "string", value);
    return std::string(value);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    if (!HasKey(key))
        return SetString(key, defaultValue);
    std::string value = Store().GetString(key);
    return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

int SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
    SaveEncryption(key, "int", std::to_string(value));
    return value;
}

int GetInt(std::string_view key, int defaultValue) {
    if (!HasKey(key))
        return SetInt(key, defaultValue);
    const int value = Store().GetInt(key);
    return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

float SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    SaveEncryption(key, "float", FloatText(value));
    return value;
}

float GetFloat(std::string_view key, float defaultValue) {
    if (!HasKey(key))
        return SetFloat(key, defaultValue);
    const float value = Store().GetFloat(key);
    return CheckEncryption(key, "float", FloatText(value)) ? value : defaultValue;
}

bool SetBool(std::string_view key, bool value) {
    // Hashed with the type word "int", so `GetValueType` reports a stored bool as `Int`.
    SetInt(key, value ? 1 : 0);
    return value;
}

bool GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key))
        return SetBool(key, defaultValue);
    // The default is passed on as 1 or 0, so a failed hash check comes back as the caller's own
    // default.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

// Tries the type words against the stored hash. `value` must be the text that was hashed, which
// for a float is the form `FloatText` gives. Arrays have to be tested before strings, because they
// are stored as strings and would match that type word too.
ValueType GetValueType(std::string_view key, std::string_view value) {
    const std::string hashKey = HashKey(key);
    if (!Store().HasKey(hashKey))
        return ValueType::Unknown;
    const std::string hash = Store().GetString(hashKey);
    if (hash == Digest(key, "float", value))
        return ValueType::Float;
    if (hash == Digest(key, "int", value))
        return ValueType::Int;

    // An array is known by its type byte, whatever its hash says.
    const std::size_t bar = value.find('|');
    // Only the part before the first bar is decoded; a text without a bar, or starting with one,
    // is taken whole.
    const std::string_view head = bar != std::string_view::npos && bar > 0 ? value.substr(0, bar) : value;
    // Ordinary strings often are not Base64, so a decode error here is expected and leads on to
    // the string test.
    try {
        const Bytes bytes = ConvertUtil::DecodeBase64(head);
        if (!bytes.empty() && bytes[0] <= static_cast<std::uint8_t>(ArrayType::TimeSpan)) {
            // Indexed by the `ArrayType` byte, so the order must follow that enum, and the bound
            // above must name its last member. "AQ==" decodes to the byte 1 and gives `IntArray`.
            static constexpr ValueType arrays[] = {
                ValueType::FloatArray,    ValueType::IntArray,     ValueType::BoolArray,       ValueType::StringArray,
                ValueType::Vector2Array,  ValueType::Vector3Array, ValueType::QuaternionArray, ValueType::ColorArray,
                ValueType::DateTimeArray, ValueType::TimeSpanArray};
            return arrays[bytes[0]];
        }
    } catch (const DecodeError&) {
    }
    if (hash == Digest(key, "string", value))
        return ValueType::String;
    return ValueType::Unknown;
}

bool IsEncryptedKey(std::string_view key) {
    return key.ends_with(ENC_KEY_SUFFIX);
}

// Without the split text `find` returns `npos`, and the key comes back unchanged.
std::string DecryptKey(std::string_view key) {
    return std::string(key.substr(0, key.find(ENC_KEY_SUFFIX_SPLIT)));
}

}  // namespace Tavik::EncryptedPrefStore
