/*
 * Starts the analytics SDK and hands it events, errors and user ids, each as one direct call that
 * is skipped while sdk is null.
 */
#include "services/analytics/KestrelImpl.h"

namespace Tavik {
namespace {

// Builds the SDK's parameter list in the map's own key order.
platform::analytics::Params Params(const StringMap& map) {
    return {map.entries().begin(), map.entries().end()};
}

}  // namespace

KestrelImpl& KestrelImpl::Init(const StringMap& options) {
    sdk = platform::analytics::AnalyticsSdk::Installed();
    if (sdk) {
        const std::string* key = options.Find("API_KEY");
        // A missing key does not prevent the start: the SDK is then started with an empty one.
        sdk->Start({key ? *key : std::string(), true, true});
        sdk->SetLocationReporting(true);
    }
    return *this;
}

void KestrelImpl::_CustomEvent(const std::string& eventName, const StringMap& map) {
    if (sdk)
        sdk->LogEvent(eventName, Params(map));
}

void KestrelImpl::SendError(const std::string& eventName, const std::string& code, const std::string& where,
                            const StringMap& map) {
    if (sdk)
        sdk->ReportError(eventName, code, where, Params(map));
}

void KestrelImpl::SendUserId(const std::string& uid) {
    if (sdk)
        sdk->SetUserId(uid);
}

}  // namespace Tavik
