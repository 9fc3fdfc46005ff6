/*
 * Decodes UTF-8 one sequence at a time and measures it in UTF-16 code units. Read classifies the
 * bytes at one position, and the public functions walk the text by the byte count it returns. The
 * two measuring functions stop with no result at the first invalid sequence, while ToValidUtf8
 * replaces it and goes on.
 */
#include "storage/convert/Utf.h"

#include <cstdint>

namespace Tavik::Utf {

namespace {

struct Step {
    std::size_t bytes;  // bytes taken: the whole sequence when valid, else its longest valid start
    bool valid;
    bool astral;  // beyond the basic plane: two UTF-16 units
};

// Reads the sequence at `at` by the well-formed table of the Unicode standard (no overlong forms,
// no surrogates, nothing beyond U+10FFFF).
Step Read(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    // The lead byte is read before any length check, so `at` must be less than the size of the
    // text.
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return {1, true, false};
    std::size_t length = 0;
    // Bounds for the next continuation byte. Some lead bytes narrow them for the first one, so E0
    // 80 fails as overlong and ED A0 as a surrogate; the loop then resets them to the full range.
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return {1, false, false};
    std::size_t taken = 1;
    for (; taken < length; ++taken) {
        if (at + taken >= text.size())
            return {taken, false, false};
        const std::uint8_t next = byte(at + taken);
        if (next < low || next > high)
            return {taken, false, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true, length == 4};
}

}  // namespace

std::optional<std::size_t> Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Step step = Read(text, at);
        if (!step.valid)
            return std::nullopt;
        units += step.astral ? 2 : 1;
        at += step.bytes;
    }
    return units;
}

// Only the bytes of the prefix are checked. For "a" followed by U+1F600, 3 units give 5 bytes,
// while 2 units give none because the pair would be split.
std::optional<std::size_t> PrefixOfUtf16Length(std::string_view text, std::size_t units) {
    std::size_t at = 0;
    while (units > 0) {
        if (at >= text.size())
            return std::nullopt;
        const Step step = Read(text, at);
        const std::size_t needed = step.astral ? 2 : 1;
        if (!step.valid || needed > units)
            return std::nullopt;
        units -= needed;
        at += step.bytes;
    }
    return at;
}

std::string ToValidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Step step = Read(bytes, at);
        if (step.valid)
            out.append(bytes.substr(at, step.bytes));
        else
            out.append("\xEF\xBF\xBD");
        // An invalid step still takes at least one byte, so the loop ends. E2 82 41 becomes one
        // U+FFFD and then "A".
        at += step.bytes;
    }
    return out;
}

}  // namespace Tavik::Utf
