#pragma once

#include <atomic>
#include <memory>

#include "platform/analytics/CollectionSdk.h"
#include "services/analytics/SendingImpl.h"

namespace Tavik {

/// The back end of the second analytics service. It sends nothing until the service's dependency
/// check has answered that it is available; events before that are dropped, not queued. The login
/// also sets the user property "platform", and a page view the current screen.
class BeaconImpl : public SendingImpl {
public:
    /// Readies only the service's own data collection, without a back end: once the dependency
    /// check answers available, collection is switched on; otherwise the status is logged as an error.
    static void InitOnly();

    BeaconImpl& Init(const StringMap& options = {}) override;
    bool CanLogging() const { return isInitialized(); }
    bool isInitialized() const { return initialized->load(); }

    void TrackLogin(const std::string& uid, const std::string& platformType = {}) override;
    void TrackView(const std::string& view, const std::string& extra = {}) override;

protected:
    void _CustomEvent(const std::string& eventName, const StringMap& map) override;
    void SendUserId(const std::string& uid) override;

private:
    std::shared_ptr<platform::analytics::CollectionSdk> sdk;
    /// Shared with the pending dependency answer, which may outlive this back end.
    std::shared_ptr<std::atomic<bool>> initialized = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Tavik
