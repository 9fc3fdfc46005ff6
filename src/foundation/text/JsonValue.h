#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Tavik {

/// A text that is not JSON, a value that JSON cannot hold, or a question asked of the wrong kind
/// of value.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One JSON value: null, a flag, a number, a text, a list or a map from text to value. What the
/// program sends and receives as JSON (request bodies, responses, analytics lines) goes through
/// it. Numbers keep whether they were whole: 5 is written "5", 5.0 "5.0". Map keys are kept in
/// their sorted order, so the same map always writes the same text.
class JsonValue {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    using List = std::vector<JsonValue>;
    using Map = std::map<std::string, JsonValue, std::less<>>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool flag) : held(flag) {}
    /// A whole number; one beyond the 64-bit signed range is kept as a double.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) JsonValue(T number) {
        if (std::cmp_greater(number, std::numeric_limits<std::int64_t>::max()))
            held = static_cast<double>(number);
        else
            held = static_cast<std::int64_t>(number);
    }
    JsonValue(double number) : held(number) {}
    JsonValue(float number) : held(static_cast<double>(number)) {}
    /// Texts are UTF-8. A literal is a text, never a flag.
    JsonValue(std::string text) : held(std::move(text)) {}
    JsonValue(std::string_view text) : held(std::string(text)) {}
    JsonValue(const char* text) : held(std::string(text)) {}
    JsonValue(List list) : held(std::move(list)) {}
    JsonValue(Map map) : held(std::move(map)) {}

    /// Reads a whole JSON text (white space around it allowed). Throws `JsonError` for anything
    /// else, for numbers beyond the double range and for nesting deeper than `maxDepth` levels.
    static JsonValue Parse(std::string_view text);
    static constexpr int maxDepth = 512;

    /// The compact JSON text: no blanks, texts in UTF-8 with only the escapes JSON needs. Throws
    /// `JsonError` for a text that is not UTF-8 and for a number that is NaN or infinite.
    std::string Write() const;

    Kind kind() const;
    bool IsNull() const { return kind() == Kind::Null; }
    bool IsNumber() const { return kind() == Kind::Number; }
    /// A number without a fraction as written or made (5, not 5.0).
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(held); }

    // Each of these throws `JsonError` when the value is of another kind.
    bool AsBool() const;
    double AsNumber() const;
    /// An integer, or a number with no fraction inside the 64-bit range.
    std::int64_t AsInteger() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;
    List& AsList();
    Map& AsMap();

    /// The value under `key` of a map, or null when this is no map or has no such key.
    const JsonValue* Find(std::string_view key) const;
    /// The value under `key`, or the element at `index`; throws `JsonError` when there is none.
    const JsonValue& At(std::string_view key) const;
    const JsonValue& At(std::size_t index) const;

    friend bool operator==(const JsonValue& a, const JsonValue& b) = default;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, List, Map> held = nullptr;
};

}  // namespace Tavik
