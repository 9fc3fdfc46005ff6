#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// UTF-8 texts measured in UTF-16 code units, the unit of the stored lengths.
namespace Tavik::Utf {

/// The number of UTF-16 code units of `text`, or none when it is not valid UTF-8.
std::optional<std::size_t> Utf16Length(std::string_view text);

/// The number of bytes of `text` that make its first `units` UTF-16 code units, or none when the
/// text is shorter, is not valid UTF-8, or the count ends inside a surrogate pair.
std::optional<std::size_t> PrefixOfUtf16Length(std::string_view text, std::size_t units);

/// `bytes` with every sequence that is not UTF-8 replaced by U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

}  // namespace Tavik::Utf
