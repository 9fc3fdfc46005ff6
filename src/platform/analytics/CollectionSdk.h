#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/PluginSlot.h"

namespace platform::analytics {

/// The answer of the second analytics service's dependency check; 0 means usable.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};
const char* StatusName(DependencyStatus status);

/// The second analytics service: its own data collection, switched on once its dependencies are
/// found. It takes event parameters as a list of name and text pairs.
class CollectionSdk : public PluginSlot<CollectionSdk> {
public:
    virtual ~CollectionSdk() = default;
    /// Checks (and repairs) what the service needs; the answer always arrives on the main thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void SetCollectionEnabled(bool on) = 0;
    virtual void LogEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) = 0;
};

/// The attribution service, which only needs to be started.
class AttributionSdk : public PluginSlot<AttributionSdk> {
public:
    virtual ~AttributionSdk() = default;
    virtual void Start() = 0;
};

}  // namespace platform::analytics
