/*
 * Computes the numeric keys under which achievement counters are stored. A text is first turned
 * into UTF-16 code units, these are hashed, and the hashes of the given parts are combined into
 * one item hash. Any change to a step here would detach the counters already saved from their
 * items.
 */
#include "services/achievements/AchieveUtil.h"

#include <string>

#include "storage/convert/Utf.h"

namespace Tavik::Achievement::AchieveUtil {
namespace {

/// The UTF-16 code units of a UTF-8 text; sequences that are not UTF-8 count as U+FFFD.
std::u16string Utf16(std::string_view text) {
    const std::string valid = Utf::ToValidUtf8(text);
    std::u16string out;
    for (std::size_t i = 0; i < valid.size();) {
        const auto b = static_cast<unsigned char>(valid[i]);
        std::uint32_t cp;
        std::size_t n;
        // The lead byte gives the sequence length and its payload bits. The input has been made
        // valid, so what remains for the last branch is a four-byte lead.
        if (b < 0x80)
            cp = b, n = 1;
        else if ((b & 0xE0) == 0xC0)
            cp = b & 0x1F, n = 2;
        else if ((b & 0xF0) == 0xE0)
            cp = b & 0x0F, n = 3;
        else
            cp = b & 0x07, n = 4;
        for (std::size_t k = 1; k < n && i + k < valid.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(valid[i + k]) & 0x3F);
        i += n;
        // Code points above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, which gives
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

}  // namespace

std::int32_t StringHash(std::string_view text) {
    std::uint32_t a = 5381;
    std::uint32_t b = 5381;
    const std::u16string units = Utf16(text);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& x = i % 2 == 0 ? a : b;
        // Unsigned arithmetic makes the wrap-around well defined; signed overflow would not be.
        x = (x * 33u) ^ units[i];
    }
    return static_cast<std::int32_t>(a + b * 1566083941u);
}

std::int32_t MakeAchieveItemHash(std::string_view category, std::string_view action, std::string_view name) {
    std::int32_t hash = StringHash(category);
    // The empty text does not hash to 0, so XORing it in would change the key of an item without
    // an action.
    if (!action.empty())
        hash ^= StringHash(action);
    if (!name.empty())
        hash ^= StringHash(name);
    return hash;
}

}  // namespace Tavik::Achievement::AchieveUtil
