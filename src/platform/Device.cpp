/*
 * Gathers facts about the machine from environment variables, small system files and system calls,
 * and starts the desktop's opener for web addresses. Nothing is cached, so each call sees the
 * current state. A lookup that fails ends in an empty string or false, and the environment is
 * asked before the system where both can answer.
 */
#include "platform/Device.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::Device {

namespace {

// Bytes are compared as unsigned, so UTF-8 bytes above 0x7f are kept; as signed chars they would
// be negative and count as blanks.
std::string Trim(std::string text) {
    const auto blank = [](unsigned char c) { return c <= ' '; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back())))
        text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), [&](char c) { return blank(c); });
    text.erase(text.begin(), first);
    return text;
}

// A missing file leaves the line empty, so callers treat it just like a blank one.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

std::string ZoneFromPath(const std::string& path) {
    const auto at = path.find("zoneinfo/");
    if (at == std::string::npos)
        return {};
    // 9 is the length of "zoneinfo/": "/usr/share/zoneinfo/posix/Europe/Paris" leaves
    // "posix/Europe/Paris", and the loop then cuts it to "Europe/Paris".
    std::string zone = path.substr(at + 9);
    for (const char* prefix : {"posix/", "right/"})
        if (zone.starts_with(prefix))
            zone.erase(0, std::string_view(prefix).size());
    return zone;
}

}  // namespace

Locale CurrentLocale() {
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) {
            name = value;
            break;
        }
    }
    // language[_COUNTRY][.codeset][@modifier]
    name = name.substr(0, name.find_first_of(".@"));
    // Tested after the codeset is cut off, so "C.UTF-8" also gives the empty locale.
    if (name == "C" || name == "POSIX")
        return {};
    Locale locale;
    const auto underscore = name.find('_');
    locale.language = name.substr(0, underscore);
    // Without an underscore, npos + 1 would wrap to 0 and copy the language into the country.
    if (underscore != std::string::npos)
        locale.country = name.substr(underscore + 1);
    return locale;
}

std::string TimeZoneId() {
    if (const char* tz = std::getenv("TZ")) {
        std::string zone = tz;
        // A TZ that is set but empty means UTC, unlike an unset one, which moves on to the files.
        if (zone.empty())
            return "UTC";
        if (zone.front() == ':')
            zone.erase(0, 1);
        if (zone.front() == '/')
            return ZoneFromPath(zone);
        return zone;
    }
    if (std::string zone = FirstLine("/etc/timezone"); !zone.empty())
        return zone;
    std::error_code ec;
    // The link may be relative, as in "../usr/share/zoneinfo/Europe/Paris"; the search for
    // "zoneinfo/" copes with both forms. A plain file instead of a link sets `ec` and gives an
    // empty name.
    const auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    return ec ? std::string() : ZoneFromPath(target.string());
}

std::string DeviceModel() {
    if (std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name"); !product.empty())
        return product;
    utsname system{};
    return uname(&system) == 0 ? std::string(system.machine) : std::string();
}

std::string DeviceName() {
    std::array<char, 256> host{};
    // The last byte is held back and stays zero, so a host name cut to fit is still terminated.
    if (gethostname(host.data(), host.size() - 1) != 0)
        return {};
    return host.data();
}

bool NetworkReachable() {
    // Any non-empty value but "0" counts as online, even "no".
    if (const char* online = std::getenv("GORPY_ONLINE"); online && *online)
        return std::string_view(online) != "0";
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // An interface can be listed without an address, so the pointer is tested before the
        // family is read.
        const bool addressed =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        reachable = up && !loopback && addressed;
    }
    freeifaddrs(list);
    return reachable;
}

bool IsOpenableUrl(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos)
        return false;
    std::string scheme(url.substr(0, colon));
    // Only ASCII letters are lowered, whatever the C locale: "HTTPS" passes as "https".
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "market")
        return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url))
        return false;
    std::string program = "xdg-open";
    // The view need not end in a zero byte and argv wants writable strings, hence the copy.
    std::string argument(url);
    std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // The opener is left to run; a waiting thread collects its exit so that it leaves no zombie.
    std::thread([child] {
        // `child` is captured by value because OpenUrl has usually returned before the opener
        // exits.
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform::Device
