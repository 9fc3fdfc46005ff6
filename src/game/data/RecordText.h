#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The small text readers that the level records are parsed with. Numbers are read and written
/// with "." whatever the locale; text that is not a number throws `std::invalid_argument`, so a
/// faulty level cannot be played rather than being played wrong.
namespace RecordText {

std::vector<std::string_view> Split(std::string_view text, char separator);
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
/// A float with exactly three decimals, as stage records print them.
std::string FormatFloat3(float value);

template <class T, class F>
std::string Join(const std::vector<T>& items, std::string_view separator, F&& print) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i)
            out += separator;
        out += print(items[i]);
    }
    return out;
}

}  // namespace RecordText
