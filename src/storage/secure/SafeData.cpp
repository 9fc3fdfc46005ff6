#include "storage/secure/SafeData.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Tavik::SafeData {

namespace Store = EncryptedPrefStore;

namespace {

// How each kind is written as text and read back; a text that does not read gives none.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(bool value) {
    return value ? "1" : "0";
}
// The shortest text that reads back as the same float: the value survives the round trip.
std::string Text(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}
std::string Text(double value) {
    return DoubleText(value);
}
std::string Text(const BigInteger& value) {
    return value.ToString();
}

std::optional<int> Parse(std::string_view text, int) {
    return ParseNumber<int>(text);
}
std::optional<bool> Parse(std::string_view text, bool) {
    const auto number = ParseNumber<int>(text);
    return number ? std::optional<bool>(*number == 1) : std::nullopt;
}
std::optional<float> Parse(std::string_view text, float) {
    return ParseNumber<float>(text);
}
std::optional<double> Parse(std::string_view text, double) {
    return ParseNumber<double>(text);
}
std::optional<BigInteger> Parse(std::string_view text, const BigInteger&) {
    return BigInteger::TryParse(text);
}

// The decrypted text under the key, or none when there is none or it does not decrypt.
std::optional<std::string> ReadEncrypted(std::string_view key) {
    const std::string stored = Store::GetString(key, {});
    if (stored.empty())
        return std::nullopt;
    try {
        return ConvertUtil::DecryptData(stored, ConvertUtil::TAVIK_AES_IV(), false);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void WriteEncrypted(std::string_view key, std::string_view text) {
    std::string encrypted;
    try {
        encrypted = ConvertUtil::EncryptData(text, ConvertUtil::TAVIK_AES_IV(), false);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[TAVIK::SafeData] Set:: Could not encrypt the value of ") + std::string(key) +
                           ", keeping the stored one: " + error.what());
        return;
    }
    Store::SetString(key, encrypted);
}

template <class T, class GetNormal>
T GetAny(std::string_view key, const T& value, SyncMode mode, GetNormal normal) {
    switch (mode) {
        case SyncMode::None: return value;
        case SyncMode::Normal: return normal();
        case SyncMode::Encrypt: {
            const std::string text = ReadEncrypted(key).value_or(Text(value));
            return Parse(text, value).value_or(value);
        }
    }
    return value;
}

}  // namespace

std::string DoubleText(double value) {
    // Not printf: its decimal mark follows the process's locale.
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr;
    std::string out(text, end);
    if (out == "-0.000")
        out.erase(0, 1);
    return out;
}

int Get(std::string_view key, int value, SyncMode mode) {
    return GetAny(key, value, mode, [&] { return Store::GetInt(key, value); });
}

bool Get(std::string_view key, bool value, SyncMode mode) {
    return GetAny(key, value, mode, [&] { return Store::GetBool(key, value); });
}

float Get(std::string_view key, float value, SyncMode mode) {
    return GetAny(key, value, mode, [&] { return Store::GetFloat(key, value); });
}

double Get(std::string_view key, double value, SyncMode mode) {
    return GetAny(key, value, mode, [&] { return Parse(Store::GetString(key, Text(value)), value).value_or(value); });
}

BigInteger Get(std::string_view key, const BigInteger& value, SyncMode mode) {
    return GetAny(key, value, mode, [&] { return Parse(Store::GetString(key, Text(value)), value).value_or(value); });
}

std::string Get(std::string_view key, std::string_view value, SyncMode mode) {
    switch (mode) {
        case SyncMode::None: return std::string(value);
        case SyncMode::Normal: return Store::GetString(key, value);
        case SyncMode::Encrypt: return ReadEncrypted(key).value_or(std::string(value));
    }
    return std::string(value);
}

void Set(std::string_view key, int value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        Store::SetInt(key, value);
    else if (mode == SyncMode::Encrypt)
        WriteEncrypted(key, Text(value));
}

void Set(std::string_view key, bool value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        Store::SetBool(key, value);
    else if (mode == SyncMode::Encrypt)
        WriteEncrypted(key, Text(value));
}

void Set(std::string_view key, float value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        Store::SetFloat(key, value);
    else if (mode == SyncMode::Encrypt)
        WriteEncrypted(key, Text(value));
}

void Set(std::string_view key, double value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        Store::SetString(key, Text(value));
    else if (mode == SyncMode::Encrypt)
        WriteEncrypted(key, Text(value));
}

void Set(std::string_view key, const BigInteger& value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        Store::SetString(key, Text(value));
    else if (mode == SyncMode::Encrypt)
        WriteEncrypted(key, Text(value));
}

void Set(std::string_view key, std::string_view value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        Store::SetString(key, value);
    else if (mode == SyncMode::Encrypt)
        WriteEncrypted(key, value);
}

}  // namespace Tavik::SafeData
