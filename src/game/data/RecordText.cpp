/*
 * Splits record text and converts its parts to and from numbers, independent of the locale. Split
 * returns views into the caller's text, so that text must outlive the parts. The two parsers trim
 * spaces and then insist that the whole remainder is a number.
 */
#include "game/data/RecordText.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace RecordText {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The rest after the last separator is added too, so the result has at least one part: ""
    // gives one empty part and "3:" gives "3" and "".
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

int ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // std::from_chars refuses a leading "+", so it is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses leftovers such as "12x"; ec also catches values outside the int range.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("'{}' is not a whole number", text));
    return value;
}

float ParseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    return value;
}

std::string FormatFloat3(float value) {
    return fmt::format("{:.3f}", value);
}

}  // namespace RecordText
