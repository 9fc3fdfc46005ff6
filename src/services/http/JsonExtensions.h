#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/JsonValue.h"

namespace Tavik {

/// A parsed JSON object: what a JSON answer delivers.
using JsonObject = JsonValue::Map;

/// Typed reads from a parsed JSON object. Values are read through their text, so a number in a
/// text field reads as its decimal digits and an integer may arrive as a number or as a text.
namespace Json::JsonExtensions {

/// The text of a value: a text as it is, a whole number in decimal, other numbers in their
/// shortest form, "True" or "False", the empty text for null, and lists and maps as JSON.
std::string TextOf(const JsonValue& value);

std::string GetString(const JsonObject& dict, std::string_view key, std::string_view defaultValue = {});
/// Throws `JsonError` when the key is present and its text is not a 32-bit integer.
int GetInt(const JsonObject& dict, std::string_view key, int defaultValue = 0);
/// The objects of the list under `key`, in order; a null item stays none. Throws `JsonError`
/// when the value is not a list or an item is neither an object nor null. An absent key gives
/// the empty list.
std::vector<std::optional<JsonObject>> GetDictionaryList(const JsonObject& dict, std::string_view key);

}  // namespace Json::JsonExtensions
}  // namespace Tavik
