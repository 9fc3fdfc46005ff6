#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "foundation/time/DateTime.h"

namespace Tavik {

/// The store through which the program keeps its persistent values, on the device's preference
/// store. Each value sits in plain form under its key; beside it, under the key + "_dbl_tk", the
/// MD5 of the key, the value's type word, a per-install private key and the value's text. A value
/// whose hash does not match (edited by hand, or written by another installation) reads as the
/// caller's default. A read of a missing key stores the default, so every key read once exists.
///
/// Arrays and compound values are encoded into one text each and stored as strings.
namespace EncryptedPrefStore {

inline constexpr std::string_view ENC_KEY_SUFFIX = "dbl_tk";
inline constexpr std::string_view ENC_KEY_SUFFIX_SPLIT = "_dbl_tk";
/// The key of a hash entry: the value's key and `ENC_KEY_SUFFIX`.
inline constexpr std::string_view ENC_KEY_FORMAT = "{0}_{1}";
/// What a hash entry digests: the key, the type word, `PRIVATE_KEY()` and the value's text.
inline constexpr std::string_view ENC_DATA_FORMAT = "{0}_{1}_{2}_{3}";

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
    Vector2 = 9,
    Vector3 = 10,
    Quaternion = 11,
    Color = 12,
    DateTime = 13,
    TimeSpan = 14,
    Vector2Array = 15,
    Vector3Array = 16,
    QuaternionArray = 17,
    ColorArray = 18,
    DateTimeArray = 19,
    TimeSpanArray = 20,
};

/// The first byte of every encoded array.
enum class ArrayType : std::uint8_t {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7,
    DateTime = 8,
    TimeSpan = 9,
};

/// The store's text followed by the install identifier, fixed at the first use in a process
/// (which creates the identifier on a fresh installation).
const std::string& PRIVATE_KEY();

/// True only when both the value and its hash entry exist.
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Deletes every entry of the device's store, the install identifier included.
void DeleteAll();

std::string GetString(std::string_view key, std::string_view defaultValue = {});
std::string SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int defaultValue = 0);
int SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
float SetFloat(std::string_view key, float value);
/// Stored as the int 1 or 0; a stored int other than 1 reads as false.
bool GetBool(std::string_view key, bool defaultValue = false);
bool SetBool(std::string_view key, bool value);

/// The text that a float's hash is built from: at most 7 significant digits, "." as separator.
std::string FloatText(float value);

void SaveEncryption(std::string_view key, std::string_view type, std::string_view value);
bool CheckEncryption(std::string_view key, std::string_view type, std::string_view value);
/// Classifies a stored entry by its hash and, for arrays, by its type byte.
ValueType GetValueType(std::string_view key, std::string_view value);
/// Whether `key` names a hash entry.
bool IsEncryptedKey(std::string_view key);
/// The value key of a hash entry's key.
std::string DecryptKey(std::string_view key);

// Arrays, one family of operations for each kind of element. A missing key stores and returns the
// empty array (or the default given); an entry that does not decode logs the corrupt-entry error
// and reads as empty. Text elements are at most 255 UTF-16 units long; a longer one throws
// `std::length_error` before anything is written. `Arg` is how one element is handed in.

template <class T>
struct ArraySetter {
    /// Stores `value` and returns it.
    std::vector<T> operator()(std::string_view key, const std::vector<T>& value) const;
};

template <class T, class Arg = T>
struct ArrayGetter {
    std::vector<T> operator()(std::string_view key) const;
    std::vector<T> operator()(std::string_view key, const std::vector<T>& defaultValue) const;
    /// A missing key stores `size` copies of `defaultValue`; a negative size throws
    /// `std::invalid_argument`.
    std::vector<T> operator()(std::string_view key, Arg defaultValue, int size) const;
};

template <class T, class Arg = T>
struct ArrayAdder {
    /// Appends `v` unless `unique` and it is there already; returns the stored array.
    std::vector<T> operator()(std::string_view key, Arg v, bool unique = true) const;
};

inline constexpr ArraySetter<std::string> SetStringArray{};
inline constexpr ArrayGetter<std::string, std::string_view> GetStringArray{};
inline constexpr ArrayAdder<std::string, std::string_view> AddStringArray{};

inline constexpr ArraySetter<int> SetIntArray{};
inline constexpr ArrayGetter<int> GetIntArray{};
inline constexpr ArrayAdder<int> AddIntArray{};

inline constexpr ArraySetter<float> SetFloatArray{};
inline constexpr ArrayGetter<float> GetFloatArray{};
inline constexpr ArrayAdder<float> AddFloatArray{};

inline constexpr ArraySetter<bool> SetBoolArray{};
/// Elements beyond the stored bits read as false, as long as the count stays within a million;
/// a larger count than the stored bits hold is corrupt.
inline constexpr ArrayGetter<bool> GetBoolArray{};

inline constexpr ArraySetter<glm::vec2> SetVector2Array{};
inline constexpr ArrayGetter<glm::vec2> GetVector2Array{};
inline constexpr ArrayAdder<glm::vec2> AddVector2Array{};

inline constexpr ArraySetter<glm::vec3> SetVector3Array{};
inline constexpr ArrayGetter<glm::vec3> GetVector3Array{};
inline constexpr ArrayAdder<glm::vec3> AddVector3Array{};

inline constexpr ArraySetter<glm::quat> SetQuaternionArray{};
inline constexpr ArrayGetter<glm::quat> GetQuaternionArray{};
inline constexpr ArrayAdder<glm::quat> AddQuaternionArray{};

inline constexpr ArraySetter<engine::Color> SetColorArray{};
inline constexpr ArrayGetter<engine::Color> GetColorArray{};
inline constexpr ArrayAdder<engine::Color> AddColorArray{};

inline constexpr ArraySetter<DateTime> SetDateTimeArray{};
inline constexpr ArrayGetter<DateTime> GetDateTimeArray{};
inline constexpr ArrayAdder<DateTime> AddDateTimeArray{};

inline constexpr ArraySetter<TimeSpan> SetTimeSpanArray{};
inline constexpr ArrayGetter<TimeSpan> GetTimeSpanArray{};
inline constexpr ArrayAdder<TimeSpan> AddTimeSpanArray{};

// Single compound values. Vectors, quaternions (x, y, z, w) and colours are stored as float
// arrays; a stored array with too few numbers reads as the default without a write.

glm::vec2 SetVector2(std::string_view key, glm::vec2 value);
glm::vec2 GetVector2(std::string_view key);
glm::vec2 GetVector2(std::string_view key, glm::vec2 defaultValue);
glm::vec3 SetVector3(std::string_view key, glm::vec3 value);
glm::vec3 GetVector3(std::string_view key);
glm::vec3 GetVector3(std::string_view key, glm::vec3 defaultValue);
glm::quat SetQuaternion(std::string_view key, glm::quat value);
glm::quat GetQuaternion(std::string_view key);
glm::quat GetQuaternion(std::string_view key, glm::quat defaultValue);
engine::Color SetColor(std::string_view key, engine::Color value);
engine::Color GetColor(std::string_view key);
engine::Color GetColor(std::string_view key, engine::Color defaultValue);
/// A stored text that is not a date-time logs the corrupt-entry error and reads as the default.
DateTime SetDateTime(std::string_view key, DateTime value);
DateTime GetDateTime(std::string_view key);
DateTime GetDateTime(std::string_view key, DateTime defaultValue);
TimeSpan SetTimeSpan(std::string_view key, TimeSpan value);
TimeSpan GetTimeSpan(std::string_view key);
TimeSpan GetTimeSpan(std::string_view key, TimeSpan defaultValue);

}  // namespace EncryptedPrefStore
}  // namespace Tavik
