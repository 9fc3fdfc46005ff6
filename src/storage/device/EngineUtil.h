#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavik {

/// What the program says about itself, authored with its settings.
struct ApplicationInfo {
    std::string packageName;  // the store id, for example "com.example.game"
    std::string applicationName;
    std::string version;
};

/// Everything the program asks about the device, the installation and its host: the install and
/// advertising identifiers, the locale, store links, and stack traces turned into lines.
///
/// The host calls of a phone (activity, package manager, clipboard, installed apps) have nothing
/// to call on this platform and give their empty answers.
namespace EngineUtil {

/// A handle on an object of the phone's runtime; always empty here.
using PlatformHandle = std::shared_ptr<void>;
using IdentifierCallback = std::function<void(const std::string&)>;
/// The platform's advertising-identifier request: starts it and returns true, or returns false
/// when the platform has none. The answer is (identifier, tracking enabled, error text).
using AdvertisingIdRequest =
    std::function<bool(std::function<void(const std::string&, bool, const std::string&)> answer)>;

/// The 133 two-letter codes of the countries where consent is asked, in their order.
const std::vector<std::string>& gdprCountryCodes();

/// The stored "_TK_", or a new 32-digit lower-case hexadecimal identifier that is stored there.
std::string GetUniqueIdentifier();
/// The stored "_ADID_", or the empty text.
std::string GetAdvertisingIdentifier();
/// Calls back with the advertising identifier: at once with the stored one unless
/// `forceRequest`, else when the platform answers. When tracking is off, or the answer carries
/// an error or is empty, or the platform has no such request, the install identifier stands in.
/// The identifier used is stored under "_ADID_" before the call.
void RequestAdvertisingIdentifier(IdentifierCallback callback, bool forceRequest = false);
/// Replaces the platform's request (tests, or a platform that has one).
void SetAdvertisingIdRequest(AdvertisingIdRequest request);

bool CanUseInternet();
/// The numeric code of the running platform: "8", the Linux player.
std::string GetDeviceType();

/// Country upper-case, for example "KR". Reads the locale when not known yet or when `recheck`.
std::string GetCountryCode(bool recheck = false);
/// Language lower-case with "-", Chinese as "zh-cn" or "zh-tw", "in" as "id".
std::string GetLanguageCode(bool recheck = false);
std::string GetTimeZoneId(bool recheck = false);
/// As last set; never read from the device.
std::string GetCurrencyCode(bool recheck = false);
void SetCurrencyCode(std::string_view currencyCode);
bool IsChina();
bool IsGDPRCountry();
/// Reads country, language and time zone from the device again.
void CheckLocale();

void SetApplicationInfo(ApplicationInfo info);
PlatformHandle GetCurrentActivity();
PlatformHandle GetPackageManager(const PlatformHandle& activity = nullptr);
PlatformHandle GetApplicationContext(const PlatformHandle& activity = nullptr);
std::string GetPackageName(const PlatformHandle& activity = nullptr);
std::string GetApplicationID();
std::string GetApplicationName();
std::string GetApplicationVersion();
bool IsInstalled(std::string_view bundleID);
void SetClipboard(std::string_view content);

/// Opens the address in the browser; an empty one, or one whose scheme is not http, https,
/// mailto or market, is ignored.
void OpenUrl(std::string_view url);
/// "market://details?id=" and the id, form-encoded.
std::string GetMarketURL(std::string_view bundleID);
std::string GetMarketReviewURL(std::string_view bundleID);
void OpenMarket(std::string_view bundleID);
void OpenMarket();
/// Empty `appId` means this application.
void OpenMarketForReview(std::string_view appId = {});

using StackFrame = std::map<std::string, std::string>;
/// The frame's "class", "method", "file" and "line", or none when `regex` does not find a
/// class and a method in it. `regex` may name its groups as (?<name>...).
std::optional<StackFrame> ParseFrameString(std::string_view regex, std::string_view frame);
/// The frames of a trace, one a line, by the pattern that fits its first line (with file and
/// line, or without); empty when neither does.
std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace);
/// One "<file, Lline> class:: method" line a frame, each ended by a line feed.
std::string ParseStackTraceToString(std::string_view stackTrace);

/// Where a stack trace is cut into frames: the line separator.
inline constexpr std::array<std::string_view, 1> StringDelimiters{"\n"};
inline constexpr std::string_view FrameArgsRegex = R"(\s?\(.*\))";
inline constexpr std::string_view FrameRegexWithoutFileInfo = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\))";
inline constexpr std::string_view FrameRegexWithFileInfo =
    R"((?<class>[^\s]+)\.(?<method>[^\s\.]+)\s?\(.*\) .*[/|\\](?<file>.+):(?<line>\d+))";

}  // namespace EngineUtil
}  // namespace Tavik
