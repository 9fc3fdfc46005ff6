#pragma once

#include <memory>

#include "platform/analytics/AnalyticsSdk.h"
#include "services/analytics/SendingImpl.h"

namespace Tavik {

/// The analytics back end in use: it hands every event to the device's analytics service, errors
/// through the service's error report. `Init` starts the service with the key under "API_KEY".
/// Without a service installed, events are dropped.
class KestrelImpl : public SendingImpl {
public:
    KestrelImpl& Init(const StringMap& options = {}) override;
    bool CanLogging() const { return true; }

protected:
    void _CustomEvent(const std::string& eventName, const StringMap& map) override;
    void SendError(const std::string& eventName, const std::string& code, const std::string& where,
                   const StringMap& map) override;
    void SendUserId(const std::string& uid) override;

private:
    std::shared_ptr<platform::analytics::AnalyticsSdk> sdk;
};

}  // namespace Tavik
