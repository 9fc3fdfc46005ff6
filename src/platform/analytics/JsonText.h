#pragma once

#include <string>
#include <string_view>

namespace platform::analytics {

/// `text` as a JSON string literal, quotes included: quote, backslash and control characters are
/// escaped, and bytes that are not valid UTF-8 become U+FFFD so that every line stays valid JSON.
std::string JsonString(std::string_view text);

}  // namespace platform::analytics
