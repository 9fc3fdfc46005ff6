#include "storage/bignumber/Base27.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/graphics/Text.h"

namespace Tavik {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

Base27::Base27(std::string_view alphabet) {
    engine::gfx::DecodeUtf8(alphabet, chars);
    if (chars.size() < 2)
        throw std::invalid_argument("Base27 needs an alphabet of at least two characters");
    std::vector<char32_t> sorted = chars;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        throw std::invalid_argument("Base27 alphabet holds a character twice");
}

std::string Base27::Encode(std::int64_t num) const {
    if (num < 0)
        throw std::invalid_argument("Base27 encodes non-negative numbers only");
    const auto base = static_cast<std::uint64_t>(chars.size());
    auto rest = static_cast<std::uint64_t>(num);
    std::uint64_t p = 1;
    while (rest / p >= base)
        p *= base;
    std::string out;
    for (;;) {
        AppendUtf8(out, chars[static_cast<std::size_t>(rest / p)]);
        if (p == 1)
            break;
        rest %= p;
        p /= base;
    }
    return out;
}

std::int64_t Base27::Decode(std::string_view str) const {
    std::vector<char32_t> text;
    engine::gfx::DecodeUtf8(str, text);
    const auto base = static_cast<std::uint64_t>(chars.size());
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t value = 0;
    for (char32_t c : text) {
        const auto it = std::find(chars.begin(), chars.end(), c);
        if (it == chars.end())
            throw std::invalid_argument("Base27 text holds a character outside the alphabet");
        const auto digit = static_cast<std::uint64_t>(it - chars.begin());
        if (value > (limit - digit) / base)
            throw std::out_of_range("Base27 text is beyond 64 bits");
        value = value * base + digit;
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace Tavik
