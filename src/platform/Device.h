#pragma once

#include <string>
#include <string_view>

/// What the device says about itself and its user, and the one way out to other programs.
namespace platform::Device {

struct Locale {
    std::string language;  // as the locale names it, for example "pt"; empty for the C locale
    std::string country;   // for example "BR"; empty when the locale names none
};

/// The user's locale from the environment: LC_ALL, else LC_MESSAGES, else LANG.
Locale CurrentLocale();

/// The zone name such as "Europe/Paris": from TZ, else /etc/timezone, else the zone file that
/// /etc/localtime links to. Empty when none of them names one.
std::string TimeZoneId();

/// The machine's product name, or its processor architecture when the firmware gives none.
std::string DeviceModel();
/// The machine's host name.
std::string DeviceName();

/// Whether any network other than the loopback is up. GORPY_ONLINE=0 or 1 overrides the answer.
bool NetworkReachable();

/// Whether `url` may be handed to the browser: its scheme is http, https, mailto or market and it
/// holds no control characters or blanks.
bool IsOpenableUrl(std::string_view url);

/// Hands `url` to the desktop's opener (xdg-open, found on PATH) as one argument, without a shell,
/// and returns at once. Returns false without starting anything when `IsOpenableUrl` refuses the
/// address, and when the opener cannot be started.
bool OpenUrl(std::string_view url);

}  // namespace platform::Device
