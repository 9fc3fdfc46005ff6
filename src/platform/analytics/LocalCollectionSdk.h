#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/analytics/CollectionSdk.h"

namespace platform::analytics {

/// The second analytics service as it stands in here: it records its start in the log and keeps
/// what it receives in memory. Its dependency check answers `status` through the main-thread queue,
/// computed on a thread of its own as the real service does.
class LocalCollectionSdk : public CollectionSdk {
public:
    DependencyStatus status = DependencyStatus::Available;

    void CheckDependencies(std::function<void(DependencyStatus)> answer) override;
    void SetCollectionEnabled(bool on) override;
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;

    bool collecting() const;
    /// Every call received, one line each: "event LOGIN user_id=u", "property platform=7",
    /// "screen shop/extra", "user u".
    std::vector<std::string> received() const;

private:
    void Note(std::string line);
    mutable std::mutex mutex;
    std::vector<std::string> calls;
    bool collection = false;
};

/// The attribution service as it stands in here: it records its start in the log.
class LocalAttributionSdk : public AttributionSdk {
public:
    void Start() override;
    bool started() const { return isStarted; }

private:
    bool isStarted = false;
};

}  // namespace platform::analytics
