#pragma once

#include <string_view>

/// Opening addresses that the localization table holds (the privacy policy, contact, more games).
namespace ScreenLinks {
/// Whether `address` is a web or mail address (http, https or mailto) that may go to the browser.
bool IsWebOrMail(std::string_view address);
/// Whether the localization key `key` holds a web or mail address; a button for one that does
/// not is not shown.
bool HasAddress(std::string_view key);
/// Opens the text of the localization key `key` in the browser when it is a web or mail address;
/// anything else (an empty text, a missing key, another scheme) opens nothing.
void OpenLocalized(std::string_view key);
}  // namespace ScreenLinks
