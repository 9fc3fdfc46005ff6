#pragma once

#include <string>
#include <string_view>

#include "foundation/math/BigInteger.h"

namespace Tavik {

/// How a secure value keeps its value between runs.
enum class SyncMode {
    None = 0,     // in memory only; the key is not used
    Normal = 1,   // the hashed preference store, with the value's own kind
    Encrypt = 2,  // the value's text encrypted with the fixed IV, stored as a hashed string
};

/// Reads and writes one value under a key in one of the modes. A read of a missing key stores
/// the default; a stored value that fails its hash check, does not decrypt or does not parse
/// reads as the default.
namespace SafeData {

int Get(std::string_view key, int value, SyncMode mode);
bool Get(std::string_view key, bool value, SyncMode mode);
float Get(std::string_view key, float value, SyncMode mode);
double Get(std::string_view key, double value, SyncMode mode);
std::string Get(std::string_view key, std::string_view value, SyncMode mode);
/// A text literal is a text, not a flag.
inline std::string Get(std::string_view key, const char* value, SyncMode mode) {
    return Get(key, std::string_view(value), mode);
}
BigInteger Get(std::string_view key, const BigInteger& value, SyncMode mode);

/// In Encrypt mode a value whose encryption fails is logged and not stored: the stored value
/// stays as it was.
void Set(std::string_view key, int value, SyncMode mode);
void Set(std::string_view key, bool value, SyncMode mode);
void Set(std::string_view key, float value, SyncMode mode);
void Set(std::string_view key, double value, SyncMode mode);
void Set(std::string_view key, std::string_view value, SyncMode mode);
inline void Set(std::string_view key, const char* value, SyncMode mode) {
    Set(key, std::string_view(value), mode);
}
void Set(std::string_view key, const BigInteger& value, SyncMode mode);

/// The text of a double as the secure values keep it: three decimals, "." as separator, and no
/// sign on a value that rounds to zero.
std::string DoubleText(double value);

}  // namespace SafeData
}  // namespace Tavik
