#include "foundation/text/JsonValue.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Tavik {
namespace {

using Json = nlohmann::json;

// Builds values as the parser meets them, without a tree of the library's own in between. Open
// lists and maps wait on a stack; a finished value goes into the one on top.
class Builder {
public:
    JsonValue root;
    std::string error;

    bool null() { return Put(JsonValue()); }
    bool boolean(bool value) { return Put(JsonValue(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(JsonValue(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(JsonValue(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(JsonValue(value)); }
    bool string(Json::string_t& value) { return Put(JsonValue(std::move(value))); }
    bool binary(Json::binary_t&) {
        error = "JSON text holds binary data";
        return false;
    }
    bool start_object(std::size_t) { return Open(JsonValue::Map()); }
    bool key(Json::string_t& key) {
        open.back().key = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(JsonValue::List()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
        error = e.what();
        return false;
    }

private:
    struct Pending {
        JsonValue container;
        std::string key;
    };

    bool Put(JsonValue value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().container.kind() == JsonValue::Kind::List) {
            open.back().container.AsList().push_back(std::move(value));
        } else {
            // A key given twice keeps its last value.
            open.back().container.AsMap().insert_or_assign(std::move(open.back().key), std::move(value));
        }
        return true;
    }
    bool Open(JsonValue container) {
        if (static_cast<int>(open.size()) >= JsonValue::maxDepth) {
            error = "JSON text nested deeper than " + std::to_string(JsonValue::maxDepth) + " levels";
            return false;
        }
        open.push_back({std::move(container), {}});
        return true;
    }
    bool Close() {
        JsonValue done = std::move(open.back().container);
        open.pop_back();
        return Put(std::move(done));
    }

    std::vector<Pending> open;
};

Json ToLibrary(const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null: return nullptr;
        case JsonValue::Kind::Bool: return value.AsBool();
        case JsonValue::Kind::Number: {
            if (value.IsInteger())
                return value.AsInteger();
            const double number = value.AsNumber();
            if (!std::isfinite(number))
                throw JsonError("JSON has no form for a number that is NaN or infinite");
            return number;
        }
        case JsonValue::Kind::Text: return value.AsText();
        case JsonValue::Kind::List: {
            Json list = Json::array();
            for (const auto& element : value.AsList())
                list.push_back(ToLibrary(element));
            return list;
        }
        case JsonValue::Kind::Map: {
            Json map = Json::object();
            for (const auto& [key, element] : value.AsMap())
                map[key] = ToLibrary(element);
            return map;
        }
    }
    return nullptr;
}

[[noreturn]] void WrongKind(const char* wanted) {
    throw JsonError(std::string("The JSON value is not ") + wanted);
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        throw JsonError(e.what());
    }
    if (!parsed)
        throw JsonError(builder.error.empty() ? std::string("Not a JSON text") : builder.error);
    return std::move(builder.root);
}

std::string JsonValue::Write() const {
    try {
        return ToLibrary(*this).dump();
    } catch (const Json::exception& e) {
        throw JsonError(e.what());
    }
}

JsonValue::Kind JsonValue::kind() const {
    switch (held.index()) {
        case 0: return Kind::Null;
        case 1: return Kind::Bool;
        case 2:
        case 3: return Kind::Number;
        case 4: return Kind::Text;
        case 5: return Kind::List;
        default: return Kind::Map;
    }
}

bool JsonValue::AsBool() const {
    if (const bool* flag = std::get_if<bool>(&held))
        return *flag;
    WrongKind("a flag");
}

double JsonValue::AsNumber() const {
    if (const auto* whole = std::get_if<std::int64_t>(&held))
        return static_cast<double>(*whole);
    if (const double* real = std::get_if<double>(&held))
        return *real;
    WrongKind("a number");
}

std::int64_t JsonValue::AsInteger() const {
    if (const auto* whole = std::get_if<std::int64_t>(&held))
        return *whole;
    if (const double* real = std::get_if<double>(&held)) {
        // 2^63 itself is the first double past the range.
        if (std::trunc(*real) == *real && *real >= -9223372036854775808.0 && *real < 9223372036854775808.0)
            return static_cast<std::int64_t>(*real);
        throw JsonError("The JSON number is not a whole 64-bit number");
    }
    WrongKind("a number");
}

const std::string& JsonValue::AsText() const {
    if (const auto* text = std::get_if<std::string>(&held))
        return *text;
    WrongKind("a text");
}

const JsonValue::List& JsonValue::AsList() const {
    if (const auto* list = std::get_if<List>(&held))
        return *list;
    WrongKind("a list");
}

const JsonValue::Map& JsonValue::AsMap() const {
    if (const auto* map = std::get_if<Map>(&held))
        return *map;
    WrongKind("a map");
}

JsonValue::List& JsonValue::AsList() {
    return const_cast<List&>(std::as_const(*this).AsList());
}

JsonValue::Map& JsonValue::AsMap() {
    return const_cast<Map&>(std::as_const(*this).AsMap());
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    const auto* map = std::get_if<Map>(&held);
    if (!map)
        return nullptr;
    const auto it = map->find(key);
    return it == map->end() ? nullptr : &it->second;
}

const JsonValue& JsonValue::At(std::string_view key) const {
    if (const JsonValue* found = Find(key))
        return *found;
    throw JsonError("The JSON value has no member \"" + std::string(key) + "\"");
}

const JsonValue& JsonValue::At(std::size_t index) const {
    const List& list = AsList();
    if (index >= list.size())
        throw JsonError("The JSON list has no element " + std::to_string(index));
    return list[index];
}

}  // namespace Tavik
