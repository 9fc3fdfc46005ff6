/*
 * Forwards events to the collection SDK once its dependency check has succeeded. Init starts the
 * check, whose callback raises a shared flag, and the sending methods test that flag before they
 * use the SDK. TrackLogin and TrackView first set state on the SDK and then hand over to
 * SendingImpl.
 */
#include "services/analytics/BeaconImpl.h"

#include "engine/core/Log.h"

namespace Tavik {
namespace {

using platform::analytics::CollectionSdk;
using platform::analytics::DependencyStatus;

void LogUnresolved(DependencyStatus status) {
    engine::Log::Error(std::string("[TAVIK:BeaconImpl] Could not resolve all Beacon dependencies: ") +
                       platform::analytics::StatusName(status));
}

}  // namespace

void BeaconImpl::InitOnly() {
    auto sdk = CollectionSdk::Installed();
    if (!sdk)
        return;
    // The callback holds its own reference to the SDK, as there is no back end here to keep one.
    sdk->CheckDependencies([sdk](DependencyStatus status) {
        if (status == DependencyStatus::Available)
            sdk->SetCollectionEnabled(true);
        else
            LogUnresolved(status);
    });
}

BeaconImpl& BeaconImpl::Init(const StringMap&) {
    sdk = CollectionSdk::Installed();
    if (!sdk)
        return *this;
    // Local copies let the callback capture the flag and the SDK by value instead of capturing
    // this.
    auto flag = initialized;
    auto service = sdk;
    sdk->CheckDependencies([flag, service](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            service->SetCollectionEnabled(true);
            // Raised last, so a thread that sees the flag set knows the request to enable
            // collection has already been made.
            flag->store(true);
        } else {
            LogUnresolved(status);
        }
    });
    return *this;
}

void BeaconImpl::TrackLogin(const std::string& uid, const std::string& platformType) {
    if (!isInitialized())
        return;
    sdk->SetUserProperty("platform", platformType);
    SendingImpl::TrackLogin(uid, platformType);
}

void BeaconImpl::TrackView(const std::string& view, const std::string& extra) {
    if (!isInitialized())
        return;
    sdk->SetCurrentScreen(view, extra);
    SendingImpl::TrackView(view, extra);
}

void BeaconImpl::_CustomEvent(const std::string& eventName, const StringMap& map) {
    if (isInitialized())
        sdk->LogEvent(eventName, {map.entries().begin(), map.entries().end()});
}

void BeaconImpl::SendUserId(const std::string& uid) {
    if (isInitialized())
        sdk->SetUserId(uid);
}

}  // namespace Tavik
