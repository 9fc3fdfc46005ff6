/*
 * Checks what the game learns from its surroundings on Linux (locale, time zone, network state)
 * and how it hands an address to the desktop's opener. The inputs are environment variables, set
 * just before each call, so the functions have to read them anew every time. Opening is tested
 * with a script named xdg-open, placed first on PATH, that records its arguments.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

namespace Device = platform::Device;

TEST(Device, LocaleComesFromTheEnvironmentInItsOrder) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
        const char* country;
    };
    // LC_ALL wins over LC_MESSAGES, and that over LANG. An empty LC_ALL counts as unset, so {"",
    // nullptr, "fr"} gives "fr". Encoding and modifier are cut off: "de_AT@euro" becomes "de" and
    // "AT". C and POSIX name no language.
    const Case cases[] = {
        {nullptr, nullptr, "pt_BR.UTF-8", "pt", "BR"}, {nullptr, "de_AT@euro", "pt_BR.UTF-8", "de", "AT"},
        {"zh_TW", "de_AT", "pt_BR", "zh", "TW"},       {"", nullptr, "fr", "fr", ""},
        {nullptr, nullptr, "C.UTF-8", "", ""},         {nullptr, nullptr, "POSIX", "", ""},
        {nullptr, nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        // A null value is unset rather than skipped, or the previous case's value would still be
        // in force.
        for (auto [name, value] : {std::pair{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}}) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        const auto locale = Device::CurrentLocale();
        EXPECT_EQ(locale.language, c.language) << (c.lang ? c.lang : "");
        EXPECT_EQ(locale.country, c.country) << (c.lang ? c.lang : "");
    }
}

TEST(Device, TimeZoneFromTz) {
    // A leading colon and the zoneinfo folder are stripped, and an empty TZ means UTC.
    for (auto [tz, zone] : {std::pair{"Europe/Paris", "Europe/Paris"},
                            {":Asia/Seoul", "Asia/Seoul"},
                            {"/usr/share/zoneinfo/America/New_York", "America/New_York"},
                            {"", "UTC"}}) {
        setenv("TZ", tz, 1);
        EXPECT_EQ(Device::TimeZoneId(), zone);
    }
}

TEST(Device, OnlineOverride) {
    setenv("GORPY_ONLINE", "0", 1);
    EXPECT_FALSE(Device::NetworkReachable());
    setenv("GORPY_ONLINE", "1", 1);
    EXPECT_TRUE(Device::NetworkReachable());
}

TEST(Device, OnlyWebMailAndStoreAddressesAreOpenable) {
    for (const char* url : {"https://example.com/a?b=c&d", "HTTP://example.com", "mailto:someone@example.com",
                            "market://details?id=com.example.app"})
        EXPECT_TRUE(Device::IsOpenableUrl(url)) << url;
    // The scheme has to match as a whole, so "httpx" fails, and a blank or line break anywhere
    // refuses the address.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "example.com", "-h", "ftp://example.com",
                            "https://example.com/a b", "https://example.com/\n--help", "httpx://example.com"})
        EXPECT_FALSE(Device::IsOpenableUrl(url)) << url;
}

TEST(Device, TheOpenerGetsTheAddressAsOneArgument) {
    TempFolder dir;
    const auto log = dir / "args";
    const auto opener = dir / "xdg-open";
    // The script writes the number of arguments and then each argument, every one followed by a
    // bar. It writes to a .part file and renames it, so the log exists only once it is complete.
    platform::WriteFileAtomic(opener, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + log.string() + ".part'\nmv '" +
                                          log.string() + ".part' '" + log.string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = dir.path().string() + ":" + std::getenv("PATH");
    setenv("PATH", path.c_str(), 1);

    const std::string url = "https://example.com/?q=$(touch x);a&b='c' \"d\"";
    EXPECT_FALSE(Device::OpenUrl(url));  // the blank makes it unopenable
    // Shell characters without a blank. The log has to read "1|", the unchanged address and "|",
    // which shows that no shell expanded or split it.
    const std::string quoted = "https://example.com/?q=$(touch%20x);a&b='c'|`id`";
    ASSERT_TRUE(Device::OpenUrl(quoted));
    // The script runs in another process; wait up to 200 times 10 ms, two seconds, for its log.
    for (int i = 0; i < 200 && !std::filesystem::exists(log); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(platform::ReadFile(log), "1|" + quoted + "|");
    EXPECT_FALSE(std::filesystem::exists("x"));

    EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
    // With no opener to be found on PATH, even a good address reports failure.
    setenv("PATH", "/nonexistent", 1);
    EXPECT_FALSE(Device::OpenUrl("https://example.com"));
}
