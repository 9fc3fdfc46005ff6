#pragma once

#include <string_view>

/// Number readers for texts written by people and by this program: "." is the decimal mark
/// whatever the locale, white space around the number and a leading "+" are allowed. A text that
/// is no number throws `std::invalid_argument`; one outside the type's range `std::out_of_range`.
namespace Tavik::Parse {

int Int(std::string_view text);
long long Int64(std::string_view text);
float Float(std::string_view text);
double Double(std::string_view text);
/// "True" or "False" in any case.
bool Bool(std::string_view text);

/// The text without leading and trailing ASCII white space.
std::string_view TrimWhite(std::string_view text);

}  // namespace Tavik::Parse
