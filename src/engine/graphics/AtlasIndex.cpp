#include "engine/graphics/AtlasIndex.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/graphics/Image.h"

namespace engine::gfx {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // Read opens files in binary, so CRLF lines can arrive with a trailing '\r'.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Keeps a reference to origin, so it must not outlive the string it reports on. Since a call does
// not return, code after a failed check can rely on that check.
struct Failure {
    const std::string& origin;
    int line;
    [[noreturn]] void operator()(const std::string& why) const {
        throw GraphicsError(origin + ":" + std::to_string(line) + ": " + why);
    }
};

float ParseNumber(std::string_view s, const Failure& fail) {
    s = Trim(s);
    float value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text has to be used up: "12px" stops at 'p' and fails, as does empty text.
    if (error != std::errc() || end != s.data() + s.size() || s.empty())
        fail("'" + std::string(s) + "' is not a number");
    return value;
}

// "[1, 2, 3]" -> numbers
std::vector<float> ParseList(std::string_view s, const Failure& fail) {
    s = Trim(s);
    if (s.size() < 2 || s.front() != '[' || s.back() != ']')
        fail("expected a list like [1, 2]");
    s = s.substr(1, s.size() - 2);
    std::vector<float> values;
    // A trailing comma passes, so "[1, 2,]" gives 1 and 2, but "[1,,2]" fails on the empty number.
    while (!Trim(s).empty()) {
        std::size_t comma = s.find(',');
        values.push_back(ParseNumber(s.substr(0, comma), fail));
        if (comma == std::string_view::npos)
            break;
        s.remove_prefix(comma + 1);
    }
    return values;
}

// There is no quoting: a '#' cuts the line wherever it stands, so names and paths cannot contain
// one.
std::string_view StripComment(std::string_view s) {
    std::size_t hash = s.find('#');
    return hash == std::string_view::npos ? s : s.substr(0, hash);
}

}  // namespace

// The count is checked only for a value that is present; a fallback of another length is returned
// as it is.
std::vector<float> AtlasIndex::Entry::Get(std::string_view key, std::size_t count, std::vector<float> fallback) const {
    auto it = values.find(key);
    if (it == values.end())
        return fallback;
    if (it->second.size() != count)
        throw GraphicsError("sprite '" + name + "' (line " + std::to_string(line) + "): " + std::string(key) +
                            " needs " + std::to_string(count) + " numbers");
    return it->second;
}

AtlasIndex AtlasIndex::Parse(std::string_view text, std::string origin) {
    AtlasIndex index;
    index.origin = std::move(origin);
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    bool inSprites = false;
    while (std::getline(in, raw)) {
        ++number;
        Failure fail{index.origin, number};
        std::string_view line = StripComment(raw);
        if (Trim(line).empty())
            continue;
        // Has to be read before Trim removes the indentation.
        bool indented = line.front() == ' ' || line.front() == '\t';
        line = Trim(line);
        // Only the first colon splits, so later ones stay in the value.
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            fail("expected 'key: value'");
        std::string key(Trim(line.substr(0, colon)));
        std::string_view value = Trim(line.substr(colon + 1));
        if (!indented) {
            // Another unindented key closes the sprites section.
            inSprites = key == "sprites";
            if (inSprites) {
                if (!value.empty())
                    fail("sprites: takes one sprite a line below it");
                continue;
            }
            if (value.empty())
                fail("'" + key + "' has no value");
            // A repeated setting overwrites the earlier one, whereas a repeated sprite fails.
            index.settings[key] = std::string(value);
            continue;
        }
        if (!inSprites)
            fail("indented line outside sprites:");
        Entry entry;
        entry.name = key;
        entry.line = number;
        // An empty map {} passes here; Atlas::FromIndex then rejects the sprite for having no
        // rect.
        if (value.size() < 2 || value.front() != '{' || value.back() != '}')
            fail("sprite '" + key + "' needs a map like {border: [1, 1, 1, 1]}");
        std::string_view body = value.substr(1, value.size() - 2);
        // Fields are "name: [..]" or "name: number", separated by commas outside the brackets.
        while (!Trim(body).empty()) {
            std::size_t fieldColon = body.find(':');
            if (fieldColon == std::string_view::npos)
                fail("sprite '" + key + "': fields are numbers or lists like rect: [0, 0, 8, 8]");
            std::string field(Trim(body.substr(0, fieldColon)));
            if (field.empty())
                fail("sprite '" + key + "': a field has no name");
            body = Trim(body.substr(fieldColon + 1));
            std::size_t end = 0;
            if (!body.empty() && body.front() == '[') {
                end = body.find(']');
                if (end == std::string_view::npos)
                    fail("sprite '" + key + "': fields are numbers or lists like rect: [0, 0, 8, 8]");
                // In "[0, 0, 8, 8], pixelsPerUnit: 50" the closing bracket is at 11, so end
                // becomes 12: the list is parsed with its bracket, and the comma comes next.
                entry.values[field] = ParseList(body.substr(0, ++end), fail);
            } else {
                // For the last field find gives npos, which min turns into the rest of the text. A
                // single number is stored as a one-element list, so Get can ask for it with count
                // 1.
                end = std::min(body.find(','), body.size());
                entry.values[field] = {ParseNumber(body.substr(0, end), fail)};
            }
            body = Trim(body.substr(end));
            if (!body.empty()) {
                if (body.front() != ',')
                    fail("sprite '" + key + "': expected ',' between fields");
                body.remove_prefix(1);
            }
        }
        for (const Entry& other : index.sprites)
            if (other.name == entry.name)
                fail("sprite '" + key + "' is listed twice");
        index.sprites.push_back(std::move(entry));
    }
    return index;
}

AtlasIndex AtlasIndex::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw GraphicsError("cannot read atlas index " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

float AtlasIndex::Number(std::string_view key, float fallback) const {
    auto it = settings.find(key);
    if (it == settings.end())
        return fallback;
    Failure fail{origin, 0};
    return ParseNumber(it->second, fail);
}

// A missing key gives zeros and no error; a present one must be a bracketed list of exactly count
// numbers.
std::vector<float> AtlasIndex::Numbers(std::string_view key, std::size_t count) const {
    auto it = settings.find(key);
    if (it == settings.end())
        return std::vector<float>(count, 0.0f);
    Failure fail{origin, 0};
    std::vector<float> values = ParseList(it->second, fail);
    if (values.size() != count)
        fail(std::string(key) + " needs " + std::to_string(count) + " numbers");
    return values;
}

// The pointer leads into the sprites vector and is good until that changes.
const AtlasIndex::Entry* AtlasIndex::Find(std::string_view name) const {
    for (const Entry& e : sprites)
        if (e.name == name)
            return &e;
    return nullptr;
}

}  // namespace engine::gfx
