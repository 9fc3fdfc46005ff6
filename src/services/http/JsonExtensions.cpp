#include "services/http/JsonExtensions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Tavik::Json::JsonExtensions {

std::string TextOf(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null: return {};
        case JsonValue::Kind::Bool: return value.AsBool() ? "True" : "False";
        case JsonValue::Kind::Number:
            if (value.IsInteger())
                return std::to_string(value.AsInteger());
            return fmt::format("{}", value.AsNumber());
        case JsonValue::Kind::Text: return value.AsText();
        default: return value.Write();
    }
}

std::string GetString(const JsonObject& dict, std::string_view key, std::string_view defaultValue) {
    auto found = dict.find(key);
    return found == dict.end() ? std::string(defaultValue) : TextOf(found->second);
}

int GetInt(const JsonObject& dict, std::string_view key, int defaultValue) {
    auto found = dict.find(key);
    if (found == dict.end())
        return defaultValue;
    const std::string text = TextOf(found->second);
    int number = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || at != end)
        throw JsonError("\"" + std::string(key) + "\" is not a 32-bit integer: " + text);
    return number;
}

std::vector<std::optional<JsonObject>> GetDictionaryList(const JsonObject& dict, std::string_view key) {
    std::vector<std::optional<JsonObject>> list;
    auto found = dict.find(key);
    if (found == dict.end())
        return list;
    for (const JsonValue& item : found->second.AsList()) {
        if (item.IsNull())
            list.emplace_back(std::nullopt);
        else
            list.emplace_back(item.AsMap());
    }
    return list;
}

}  // namespace Tavik::Json::JsonExtensions
