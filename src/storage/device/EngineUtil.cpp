/*
 * Answers questions about the device and the installation, and turns stack traces into short
 * lines. One shared State holds the locale, the currency, the application details and the
 * advertising request, while the two identifiers are kept in platform::Prefs. CheckLocale fills
 * the locale part when a getter finds it empty; currency and application details stay empty until
 * their setters run. Trace parsing goes from Compile, which rewrites the pattern, through
 * ParseFrame for one line to ParseStackTrace for the whole text.
 */
#include "storage/device/EngineUtil.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "platform/Device.h"
#include "platform/Prefs.h"
#include "storage/convert/ConvertUtil.h"

namespace Tavik::EngineUtil {

namespace {

constexpr const char* kInstallKey = "_TK_";
constexpr const char* kAdvertisingKey = "_ADID_";

// An empty country, language or time zone means not known yet and makes its getter call
// CheckLocale. The currency has no such fallback.
struct State {
    std::string countryCode;
    std::string languageCode;
    std::string currencyCode;
    std::string timeZoneId;
    ApplicationInfo application;
    AdvertisingIdRequest advertisingIdRequest;  // none: the platform has no such request
};

// Built on the first call, so it does not depend on the order in which static objects of other
// source files are initialised.
State& state() {
    static State instance;
    return instance;
}

// Changes ASCII letters only, whatever the C locale is; 32 is the distance between the two cases.
// Other bytes, including those of UTF-8 sequences, pass unchanged.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return text;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return text;
}

// `text` is a std::string, so == compares characters and not pointers.
bool OneOf(const std::string& text, std::initializer_list<const char*> choices) {
    return std::any_of(choices.begin(), choices.end(), [&](const char* choice) { return text == choice; });
}

// A random version-4 UUID in its lower-case hyphenated form.
std::string NewUuid() {
    Bytes bytes = ConvertUtil::RandomBytes(16);
    // The high half of byte 6 becomes the version digit 4: AB turns into 4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // The top two bits of byte 8 become binary 10, the UUID variant: FF turns into BF, so this
    // digit is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A hyphen before bytes 4, 6, 8 and 10 gives the groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out += '-';
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        out += pair;
    }
    return out;
}

// The pattern with its named groups made plain, and the number of each name's group.
struct Pattern {
    std::regex regex;
    // Numbers count from 1, as in std::smatch, where entry 0 is the whole match.
    std::map<std::string, std::size_t> groups;
};

// std::regex has no named groups, so each (?<name> is written as a plain "(" and its number is
// kept. "(a)(?<b>c)" becomes "(a)(c)" with b as group 2. The constructor throws std::regex_error
// when the resulting pattern is not valid.
Pattern Compile(std::string_view text) {
    Pattern pattern;
    std::string plain;
    std::size_t group = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An escaped character is copied together with its backslash, so "\(" is not counted as a
        // group and "\[" does not start a class.
        if (c == '\\' && i + 1 < text.size()) {
            plain += text.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '[') {  // a class: its parentheses open no group
            const std::size_t start = i;
            for (++i; i < text.size() && text[i] != ']'; ++i)
                if (text[i] == '\\')
                    ++i;
            plain += text.substr(start, i - start + 1);
            continue;
        }
        if (c == '(') {
            // "(?<=" and "(?<!" begin like a named group but are lookbehinds; they are copied as
            // they stand and take no number.
            if (text.substr(i, 3) == "(?<" && text.substr(i, 4) != "(?<=" && text.substr(i, 4) != "(?<!") {
                const std::size_t close = text.find('>', i);
                pattern.groups[std::string(text.substr(i + 3, close - i - 3))] = ++group;
                plain += '(';
                // Continues at the ">", which the loop's own increment then steps over.
                i = close;
                continue;
            }
            // Unnamed capturing groups must be counted too, or the numbers of later names would be
            // too low. "(?:" and "(?=" capture nothing and are left out.
            if (text.substr(i, 2) != "(?")
                ++group;
        }
        plain += c;
    }
    pattern.regex = std::regex(plain, std::regex::ECMAScript);
    return pattern;
}

// Counts matches that do not overlap, going from left to right.
std::size_t CountMatches(const std::regex& regex, const std::string& text) {
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), regex), std::sregex_iterator()));
}

// Searches anywhere in the line, so text around the frame does no harm. A result holds all four
// keys: without a file the class stands in, and without a line "0" does.
std::optional<StackFrame> ParseFrame(const Pattern& pattern, const std::string& frame) {
    std::smatch match;
    if (!std::regex_search(frame, match, pattern.regex))
        return std::nullopt;
    auto group = [&](const char* name) -> std::optional<std::string> {
        const auto it = pattern.groups.find(name);
        // A name that the pattern lacks and a group that took no part in the match both count as
        // absent.
        if (it == pattern.groups.end() || it->second >= match.size() || !match[it->second].matched)
            return std::nullopt;
        return match[it->second].str();
    };
    const auto className = group("class"), method = group("method");
    if (!className || !method)
        return std::nullopt;
    std::string file = group("file").value_or(*className);
    std::string line = group("line").value_or("0");
    // The placeholder names no real file, so the class replaces it and the line number that came
    // with it is dropped.
    if (file == "<filename unknown>") {
        file = *className;
        line = "0";
    }
    return StackFrame{{"class", *className}, {"method", *method}, {"file", file}, {"line", line}};
}

}  // namespace

const std::vector<std::string>& gdprCountryCodes() {
    static const std::vector<std::string> codes = {
        "AD", "AI", "AL", "AN", "AO", "AT", "AW", "AZ", "BA", "BE", "BF", "BG", "BI", "BJ", "BL", "BM", "BQ",
        "BW", "CD", "CF", "CG", "CH", "CI", "CM", "CV", "CW", "CY", "CZ", "DE", "DJ", "DK", "DZ", "EE", "ER",
        "ES", "ET", "FI", "FK", "FO", "FR", "GA", "GB", "GE", "GF", "GG", "GH", "GI", "GL", "GM", "GN", "GP",
        "GR", "GS", "GW", "GY", "HR", "HT", "HU", "IE", "IM", "IO", "IS", "IT", "JE", "KE", "KM", "KY", "LI",
        "LR", "LS", "LT", "LU", "LV", "MA", "MC", "MD", "ME", "MF", "MG", "MK", "ML", "MQ", "MR", "MS", "MT",
        "MU", "MW", "MZ", "NA", "NC", "NE", "NG", "NL", "NO", "PF", "PL", "PM", "PN", "PT", "RE", "RO", "RS",
        "RW", "SB", "SC", "SE", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "ST", "SX", "SZ", "TC",
        "TD", "TF", "TG", "TL", "TN", "TZ", "UG", "VA", "VG", "WF", "YT", "ZM", "ZR", "ZW"};
    return codes;
}

// The presence of the key decides, not its content. The new identifier is stored before it is
// returned, so later calls give the same one as long as the key stays.
std::string GetUniqueIdentifier() {
    auto& prefs = platform::Prefs::instance();
    if (prefs.HasKey(kInstallKey))
        return prefs.GetString(kInstallKey);
    // 16 numbers of 0 to 254 in upper-case hex, a fresh UUID, the device model and its name.
    std::string seed;
    // One draw fills the 32 digits unless it contains a 255, which is skipped; then another draw
    // supplies the rest. Digits are added in pairs, so the size reaches exactly 32.
    while (seed.size() < 32) {
        for (std::uint8_t byte : ConvertUtil::RandomBytes(16)) {
            if (byte == 255 || seed.size() == 32)
                continue;
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02X", byte);
            seed += pair;
        }
    }
    seed += NewUuid() + platform::Device::DeviceModel() + platform::Device::DeviceName();
    std::string identifier = ConvertUtil::MD5(seed);
    prefs.SetString(kInstallKey, identifier);
    return identifier;
}

std::string GetAdvertisingIdentifier() {
    return platform::Prefs::instance().GetString(kAdvertisingKey);
}

void SetAdvertisingIdRequest(AdvertisingIdRequest request) {
    state().advertisingIdRequest = std::move(request);
}

// The callback may run before this returns, or later if the platform answers later. An empty
// callback is allowed; the identifier is then only stored.
void RequestAdvertisingIdentifier(IdentifierCallback callback, bool forceRequest) {
    // Captures the callback by value, because the platform may answer after this function has
    // returned.
    auto deliver = [callback](const std::string& identifier) {
        platform::Prefs::instance().SetString(kAdvertisingKey, identifier);
        if (callback)
            callback(identifier);
    };
    if (!forceRequest && platform::Prefs::instance().HasKey(kAdvertisingKey)) {
        if (callback)
            callback(GetAdvertisingIdentifier());
        return;
    }
    auto answer = [deliver](const std::string& identifier, bool tracking, const std::string& error) {
        const bool usable = tracking && error.empty() && !identifier.empty();
        deliver(usable ? identifier : GetUniqueIdentifier());
    };
    const auto& request = state().advertisingIdRequest;
    // Returning false means that no answer will come, so the fallback is delivered here. A request
    // that returns false must not call `answer` as well, or the callback would run twice.
    if (!request || !request(answer))
        deliver(GetUniqueIdentifier());
}

bool CanUseInternet() {
    return platform::Device::NetworkReachable();
}

std::string GetDeviceType() {
    return "8";
}

// Refreshes country, language and time zone together, so a recheck through one getter also changes
// what the other two return. The currency is left alone.
void CheckLocale() {
    auto& s = state();
    const auto locale = platform::Device::CurrentLocale();
    s.countryCode = Upper(locale.country);
    std::string language = Lower(locale.language);
    // Must come before the comparisons, whose choices are spelled with hyphens: "zh_Hant_HK"
    // becomes "zh-hant-hk" and then "zh-tw".
    std::replace(language.begin(), language.end(), '_', '-');
    // The country settles a bare "zh", and this has to happen before the fallback below, which
    // would turn it into "zh-cn" for Taiwan too.
    if (s.countryCode == "TW" && language == "zh")
        language = "zh-tw";
    if (s.countryCode == "CN" && language == "zh")
        language = "zh-cn";
    if (language == "in")
        language = "id";
    if (OneOf(language,
              {"zh-rcn", "zh-hans", "zh-hans-cn", "zh-hans-hk", "zh-hans-mo", "zh-hans-sg", "zh-cn", "zh-sg"}))
        language = "zh-cn";
    if (OneOf(language, {"zh-ttw", "zh-hant", "zh-hant-hk", "zh-hant-tw", "zh-hant-mo", "zh-hk", "zh-tw", "zh-mo"}))
        language = "zh-tw";
    // A bare "zh" from any country other than TW or CN ends up here.
    if (language == "zh")
        language = "zh-cn";
    s.languageCode = language;
    s.timeZoneId = platform::Device::TimeZoneId();
}

// If the device reports no country, the value stays empty and the next call reads the locale
// again.
std::string GetCountryCode(bool recheck) {
    if (state().countryCode.empty() || recheck)
        CheckLocale();
    return state().countryCode;
}

std::string GetLanguageCode(bool recheck) {
    if (state().languageCode.empty() || recheck)
        CheckLocale();
    return state().languageCode;
}

std::string GetTimeZoneId(bool recheck) {
    if (state().timeZoneId.empty() || recheck)
        CheckLocale();
    return state().timeZoneId;
}

std::string GetCurrencyCode(bool) {
    return state().currencyCode;
}

void SetCurrencyCode(std::string_view currencyCode) {
    state().currencyCode = currencyCode;
}

// Accepts the three-letter form of the country as well as the two-letter one.
bool IsChina() {
    const std::string country = GetCountryCode();
    return country == "CN" || country == "CHN";
}

// The codes are upper-case, which matches what CheckLocale stores. An unknown, empty country is
// not in the list and gives false.
bool IsGDPRCountry() {
    const std::string country = GetCountryCode();
    const auto& codes = gdprCountryCodes();
    return std::find(codes.begin(), codes.end(), country) != codes.end();
}

void SetApplicationInfo(ApplicationInfo info) {
    state().application = std::move(info);
}

PlatformHandle GetCurrentActivity() {
    return nullptr;
}

PlatformHandle GetPackageManager(const PlatformHandle&) {
    return nullptr;
}

PlatformHandle GetApplicationContext(const PlatformHandle&) {
    return nullptr;
}

std::string GetPackageName(const PlatformHandle&) {
    return state().application.packageName;
}

std::string GetApplicationID() {
    return GetPackageName();
}

std::string GetApplicationName() {
    return state().application.applicationName;
}

std::string GetApplicationVersion() {
    return state().application.version;
}

bool IsInstalled(std::string_view) {
    return false;
}

void SetClipboard(std::string_view) {}

void OpenUrl(std::string_view url) {
    if (!url.empty())
        platform::Device::OpenUrl(url);
}

std::string GetMarketURL(std::string_view bundleID) {
    std::string out = "market://details?id=";
    // The unsigned type matters: a negative char would be widened with its sign and print as more
    // than two hex digits. "a b/c" becomes "a+b%2Fc".
    for (unsigned char c : bundleID) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '*';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for the percent sign, two digits and the terminating null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string GetMarketReviewURL(std::string_view bundleID) {
    return GetMarketURL(bundleID);
}

void OpenMarket(std::string_view bundleID) {
    OpenUrl(GetMarketURL(bundleID));
}

void OpenMarket() {
    OpenMarket(GetApplicationID());
}

void OpenMarketForReview(std::string_view appId) {
    // The temporary string lives until the whole statement ends, so the views passed down from it
    // stay valid during the calls.
    OpenUrl(GetMarketReviewURL(appId.empty() ? GetApplicationID() : std::string(appId)));
}

// Compiles the pattern on each call, whereas ParseStackTrace keeps its two patterns compiled.
std::optional<StackFrame> ParseFrameString(std::string_view regex, std::string_view frame) {
    return ParseFrame(Compile(regex), std::string(frame));
}

std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace) {
    // Cut at every delimiter, keeping empty pieces.
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        std::size_t end = std::string_view::npos, length = 0;
        for (std::string_view delimiter : StringDelimiters) {
            const std::size_t at = stackTrace.find(delimiter, start);
            // npos is the largest size_t, so a delimiter that is not found never wins, and among
            // several the earliest hit is taken.
            if (at < end) {
                end = at;
                length = delimiter.size();
            }
        }
        // Runs at least once, so `lines` has a first entry even for an empty trace. With `end` at
        // npos, substr takes the rest of the text.
        lines.emplace_back(stackTrace.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + length;
    }
    static const Pattern withFile = Compile(FrameRegexWithFileInfo);
    static const Pattern withoutFile = Compile(FrameRegexWithoutFileInfo);
    const Pattern* chosen = nullptr;
    // The pattern with file details is tried first because the shorter one can also match such a
    // line, which would lose the file and line number.
    if (CountMatches(withFile.regex, lines.front()) == 1)
        chosen = &withFile;
    else if (CountMatches(withoutFile.regex, lines.front()) == 1)
        chosen = &withoutFile;
    else
        return {};
    std::vector<StackFrame> frames;
    // Lines that do not fit the chosen pattern are left out, among them the empty piece after a
    // final line feed.
    for (const auto& line : lines)
        if (auto frame = ParseFrame(*chosen, line))
            frames.push_back(std::move(*frame));
    return frames;
}

// "Game.Player.Run (int x) [0x00] in /src/Player.cs:42" gives "<Player.cs, L42> Game.Player::
// Run": the class runs to the last dot before the method, and the file starts after the last
// slash.
std::string ParseStackTraceToString(std::string_view stackTrace) {
    std::string out;
    for (auto& frame : ParseStackTrace(stackTrace))
        out += "<" + frame["file"] + ", L" + frame["line"] + "> " + frame["class"] + ":: " + frame["method"] + "\n";
    return out;
}

}  // namespace Tavik::EngineUtil
