#include "foundation/text/StringExtension.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "foundation/collections/LRUCache.h"
#include "foundation/math/VectorExtension.h"
#include "foundation/text/Parse.h"

namespace Tavik::StringExtension {
namespace {

constexpr int kCacheSize = 100;

LRUCache<std::string, glm::vec3>& Vector3Lookup() {
    static LRUCache<std::string, glm::vec3> cache(kCacheSize);
    return cache;
}
LRUCache<std::string, glm::vec2>& Vector2Lookup() {
    static LRUCache<std::string, glm::vec2> cache(kCacheSize);
    return cache;
}
LRUCache<std::string, glm::quat>& QuaternionLookup() {
    static LRUCache<std::string, glm::quat> cache(kCacheSize);
    return cache;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (std::size_t comma; (comma = text.find(',', begin)) != std::string_view::npos; begin = comma + 1)
        parts.push_back(text.substr(begin, comma - begin));
    parts.push_back(text.substr(begin));
    return parts;
}

float Component(std::string_view part) {
    return part.empty() ? 0.0f : Parse::Float(part);
}

// The components of a text that names all of them, or none when it leaves some out.
template <std::size_t N>
std::array<float, N> ReadAll(std::string_view text) {
    const auto parts = Split(text);
    if (parts.size() < N)
        throw std::out_of_range("\"" + std::string(text) + "\" has fewer than " + std::to_string(N) + " parts");
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = Component(parts[i]);
    return values;
}

std::optional<glm::vec3> Shorthand(std::string_view text) {
    if (text == "1")
        return glm::vec3(0, 90, 0);
    if (text == "2")
        return glm::vec3(0, 180, 0);
    if (text == "3")
        return glm::vec3(0, 270, 0);
    return std::nullopt;
}

// Whether the first n parts are all there and not empty, so that no default can show through.
bool Complete(const std::vector<std::string_view>& parts, std::size_t n) {
    if (parts.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (parts[i].empty())
            return false;
    }
    return true;
}

std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Byte offset of the code point with this index.
std::size_t ByteOf(std::string_view text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == index)
                return i;
            ++seen;
        }
    }
    return text.size();
}

int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<engine::Color> HexColor(std::string_view digits) {
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    const std::size_t width = n <= 4 ? 1 : 2;
    for (std::size_t c = 0; c < n / width; ++c) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int h = Hex(digits[c * width + k]);
            if (h < 0)
                return std::nullopt;
            value = value * 16 + h;
        }
        channels[c] = static_cast<float>(width == 1 ? value * 17 : value) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<engine::Color> NamedColor(std::string_view name) {
    struct Named {
        const char* name;
        const char* hex;
    };
    static constexpr Named names[] = {
        {"red", "FF0000"},       {"cyan", "00FFFF"},   {"blue", "0000FF"},    {"darkblue", "0000A0"},
        {"lightblue", "ADD8E6"}, {"purple", "800080"}, {"yellow", "FFFF00"},  {"lime", "00FF00"},
        {"fuchsia", "FF00FF"},   {"white", "FFFFFF"},  {"silver", "C0C0C0"},  {"grey", "808080"},
        {"gray", "808080"},      {"black", "000000"},  {"orange", "FFA500"},  {"brown", "A52A2A"},
        {"maroon", "800000"},    {"green", "008000"},  {"olive", "808000"},   {"navy", "000080"},
        {"teal", "008080"},      {"aqua", "00FFFF"},   {"magenta", "FF00FF"},
    };
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    for (const auto& n : names) {
        if (lower == n.name)
            return HexColor(n.hex);
    }
    return std::nullopt;
}

}  // namespace

std::string Left(std::string_view text, int length) {
    const auto wanted = static_cast<std::size_t>(std::llabs(length));
    return std::string(text.substr(0, ByteOf(text, wanted)));
}

std::string Right(std::string_view text, int length) {
    const auto wanted = static_cast<std::size_t>(std::llabs(length));
    const std::size_t count = CodePoints(text);
    if (wanted >= count)
        return std::string(text);
    return std::string(text.substr(ByteOf(text, count - wanted)));
}

std::string EnsureNotStartWith(std::string_view text, std::string_view start) {
    return std::string(text.starts_with(start) ? text.substr(start.size()) : text);
}

glm::vec3 ToVector3(std::string_view text) {
    if (text.empty() || text == "0")
        return glm::vec3(0);
    const std::string key(text);
    if (Vector3Lookup().Has(key))
        return Vector3Lookup().Get(key);
    if (const auto turn = Shorthand(text))
        return *turn;
    const auto v = ReadAll<3>(text);
    return Vector3Lookup().Add(key, glm::vec3(v[0], v[1], v[2]));
}

glm::vec3 ToVector3(std::string_view text, const glm::vec3& defaultValue) {
    if (text.empty())
        return defaultValue;
    const auto parts = Split(text);
    const std::string key(text);
    const bool complete = Complete(parts, 3);
    if (complete && Vector3Lookup().Has(key))
        return Vector3Lookup().Get(key);
    glm::vec3 value = defaultValue;
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) {
        if (!parts[i].empty())
            value[static_cast<int>(i)] = Parse::Float(parts[i]);
    }
    return complete ? Vector3Lookup().Add(key, value) : value;
}

glm::vec2 ToVector2(std::string_view text) {
    if (text.empty() || text == "0")
        return glm::vec2(0);
    const std::string key(text);
    if (Vector2Lookup().Has(key))
        return Vector2Lookup().Get(key);
    if (const auto turn = Shorthand(text))
        return glm::vec2(turn->x, turn->y);
    const auto v = ReadAll<2>(text);
    return Vector2Lookup().Add(key, glm::vec2(v[0], v[1]));
}

glm::vec2 ToVector2(std::string_view text, const glm::vec2& defaultValue) {
    if (text.empty())
        return defaultValue;
    const auto parts = Split(text);
    const std::string key(text);
    const bool complete = Complete(parts, 2);
    if (complete && Vector2Lookup().Has(key))
        return Vector2Lookup().Get(key);
    glm::vec2 value = defaultValue;
    for (std::size_t i = 0; i < 2 && i < parts.size(); ++i) {
        if (!parts[i].empty())
            value[static_cast<int>(i)] = Parse::Float(parts[i]);
    }
    return complete ? Vector2Lookup().Add(key, value) : value;
}

glm::quat ToQuaternion(std::string_view text) {
    if (text.empty() || text == "0")
        return glm::quat(1, 0, 0, 0);
    const std::string key(text);
    if (QuaternionLookup().Has(key))
        return QuaternionLookup().Get(key);
    if (const auto turn = Shorthand(text))
        return Vector3Extension::ToQuaternion(*turn);
    const auto v = ReadAll<3>(text);
    return QuaternionLookup().Add(key, Vector3Extension::ToQuaternion(glm::vec3(v[0], v[1], v[2])));
}

std::vector<float> ToFloatArray(std::string_view text) {
    std::vector<float> out;
    for (auto part : Split(text))
        out.push_back(Parse::Float(part));
    return out;
}

std::vector<int> ToIntArray(std::string_view text) {
    const auto parts = Split(text);
    std::vector<int> out;
    if (parts.size() >= 2) {
        for (auto part : parts)
            out.push_back(Parse::Int(part));
        return out;
    }
    for (char c : text) {
        if (c < '0' || c > '9')
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a row of digits");
        out.push_back(c - '0');
    }
    return out;
}

engine::Color ToColor(std::string_view text) {
    std::optional<engine::Color> color;
    if (text.starts_with('#'))
        color = HexColor(text.substr(1));
    else
        color = NamedColor(text);
    return color.value_or(engine::Color::Clear());
}

}  // namespace Tavik::StringExtension
