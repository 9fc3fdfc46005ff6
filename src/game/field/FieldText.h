#pragma once

#include <string_view>
#include <vector>

/// Splitting of the play field's saved-state texts.
namespace FieldText {

/// The parts of `text` between the separators, empty parts included ("a::b" gives "a", "", "b").
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace FieldText
