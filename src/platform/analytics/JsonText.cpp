/*
 * Copies text into a quoted JSON literal byte by byte, except that a valid multi-byte UTF-8
 * sequence is checked and copied whole.
 */
#include "platform/analytics/JsonText.h"

#include <cstdint>
#include <cstdio>

namespace platform::analytics {
namespace {

/// The length of the valid UTF-8 sequence at `i`, or 0 when there is none.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t b = byte(i);
    std::size_t n;
    std::uint32_t min;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0)
        n = 2, min = 0x80;
    else if ((b & 0xF0) == 0xE0)
        n = 3, min = 0x800;
    else if ((b & 0xF8) == 0xF0)
        n = 4, min = 0x10000;
    else
        return 0;
    // The text may end in the middle of a sequence; this check keeps the loop below from reading
    // past it.
    if (i + n > s.size())
        return 0;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For E2 82 AC, `cp` goes from 0x2 to 0x82 to 0x20AC.
    std::uint32_t cp = b & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms (C0 AF would decode to 0x2F, below the minimum of 0x80), values
    // beyond Unicode's range and surrogate halves.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<std::uint8_t>(c) < 0x20 || c == 0x7F) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x",
                                  static_cast<unsigned>(static_cast<std::uint8_t>(c)));
                    out += buffer;
                } else if (static_cast<std::uint8_t>(c) >= 0x80) {
                    const std::size_t n = Utf8Length(text, i);
                    if (n == 0) {
                        // Skips just the one bad byte, so that whatever follows is judged afresh.
                        // E2 82 before a quote gives two replacement characters, and the quote is
                        // still escaped.
                        out += "\xEF\xBF\xBD";
                        ++i;
                        continue;
                    }
                    out.append(text.substr(i, n));
                    i += n;
                    continue;
                } else {
                    out += c;
                }
        }
        ++i;
    }
    out += '"';
    return out;
}

}  // namespace platform::analytics
