/*
 * Turns a localization key into a browser or mail launch, letting through only addresses whose
 * scheme is on a short list.
 */
#include "game/screens/menus/ScreenLinks.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "storage/device/EngineUtil.h"
#include "ui/localization/Localization2.h"

namespace ScreenLinks {

bool IsWebOrMail(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos)
        return false;
    // Only the part before the first colon is compared, in lower case, so "HTTPS:" matches
    // "https".
    std::string scheme(address.substr(0, colon));
    for (char& c : scheme)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

void OpenLocalized(std::string_view key) {
    std::string address;
    try {
        // A lookup that throws ends in a warning, so callers need no handler of their own.
        address = Tavik::Localization2::Get(key);
    } catch (const std::exception& e) {
        engine::Log::Warning("[ScreenLinks] OpenLocalized:: '{}': {}", key, e.what());
        return;
    }
    if (!IsWebOrMail(address)) {
        engine::Log::Warning("[ScreenLinks] OpenLocalized:: '{}' is not a web or mail address", key);
        return;
    }
    Tavik::EngineUtil::OpenUrl(address);
}

}  // namespace ScreenLinks
