#include "foundation/text/Parse.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace Tavik::Parse {
namespace {

bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

template <class T>
T Read(std::string_view text, const char* kind) {
    std::string_view body = TrimWhite(text);
    if (body.size() > 1 && body[0] == '+' && body[1] != '-')
        body.remove_prefix(1);
    T value{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    else
        result = std::from_chars(body.data(), body.data() + body.size(), value);
    if (body.empty() || result.ptr != body.data() + body.size() || result.ec == std::errc::invalid_argument)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not " + kind);
    if (result.ec == std::errc::result_out_of_range)
        throw std::out_of_range("\"" + std::string(text) + "\" is out of range for " + kind);
    return value;
}

}  // namespace

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

int Int(std::string_view text) {
    return Read<int>(text, "an int");
}
long long Int64(std::string_view text) {
    return Read<long long>(text, "a 64-bit integer");
}
float Float(std::string_view text) {
    return Read<float>(text, "a number");
}
double Double(std::string_view text) {
    return Read<double>(text, "a number");
}

bool Bool(std::string_view text) {
    const std::string_view body = TrimWhite(text);
    auto same = [&](std::string_view word) {
        if (body.size() != word.size())
            return false;
        for (size_t i = 0; i < body.size(); ++i) {
            const char c = body[i] >= 'A' && body[i] <= 'Z' ? static_cast<char>(body[i] - 'A' + 'a') : body[i];
            if (c != word[i])
                return false;
        }
        return true;
    };
    if (same("true"))
        return true;
    if (same("false"))
        return false;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a bool");
}

}  // namespace Tavik::Parse
