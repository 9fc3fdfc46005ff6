#pragma once

#include <string_view>

/// Opening addresses that the localization table holds (the privacy policy, contact, more games).
namespace ScreenLinks {
/// Whether `address` is a web or mail address (http, https or mailto) that may go to the browser.
bool IsWebOrMail(std::string_view address);
/// Opens the text of the localization key `key` in the browser when it is a web or mail address;
/// anything else (an empty text, a missing key, another scheme) opens nothing.
void OpenLocalized(std::string_view key);
}  // namespace ScreenLinks
