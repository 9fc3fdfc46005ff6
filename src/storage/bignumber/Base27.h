#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavik {

/// Writes non-negative integers with the characters of an alphabet as digits, the first
/// character standing for 0, and reads them back. Texts are UTF-8; each character of the alphabet
/// is one code point.
class Base27 {
public:
    /// Throws `std::invalid_argument` for an alphabet of fewer than two characters or one that
    /// holds a character twice.
    explicit Base27(std::string_view chars);

    /// Most significant digit first, no leading zero digits; 0 gives the first character. A
    /// negative number throws `std::invalid_argument`.
    std::string Encode(std::int64_t num) const;
    /// The empty text gives 0. A character outside the alphabet throws `std::invalid_argument`,
    /// a value beyond 64 bits `std::out_of_range`.
    std::int64_t Decode(std::string_view str) const;

    std::size_t size() const { return chars.size(); }

private:
    std::vector<char32_t> chars;
};

}  // namespace Tavik
