/*
 * Stands in for the collection and attribution services within the process. Calls that carry data
 * are turned into text and stored through `Note`, under the mutex that the getters also take. The
 * dependency answer goes through the shared main-thread queue instead of being called directly.
 */
#include "platform/analytics/LocalCollectionSdk.h"

#include <thread>

#include "engine/core/Log.h"
#include "platform/device/MainThreadQueue.h"

namespace platform::analytics {

const char* StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached just for a value outside the enumerators. With no `default` in the switch, compilers
    // can warn when a new enumerator has no name here.
    return "UnavailableOther";
}

// An empty `answer` is ignored. `status` is copied at the time of the call, so changing it later
// does not alter an answer already queued.
void LocalCollectionSdk::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    if (!answer)
        return;
    const DependencyStatus result = status;
    // `join` waits until the answer has been posted, not until it has run. The queued lambda owns
    // copies of `answer` and `result` and does not use this object, so it may outlive it.
    std::thread([answer = std::move(answer), result] {
        MainThreadQueue::Shared().Post([answer, result] { answer(result); });
    }).join();
}

void LocalCollectionSdk::SetCollectionEnabled(bool on) {
    {
        // The inner scope releases the mutex before logging. It is not recursive, so a log hook
        // that called `collecting()` with it still held would deadlock.
        std::lock_guard lock(mutex);
        collection = on;
    }
    engine::Log::Info(on ? "[LocalCollectionSdk] started: data collection on"
                         : "[LocalCollectionSdk] data collection off");
}

void LocalCollectionSdk::LogEvent(const std::string& name,
                                  const std::vector<std::pair<std::string, std::string>>& parameters) {
    // A "BUY" event with cid=coin and amount=5 is kept as "event BUY cid=coin amount=5". It is
    // recorded whether collection is on or off.
    std::string line = "event " + name;
    for (const auto& [key, value] : parameters)
        line += " " + key + "=" + value;
    Note(std::move(line));
}

void LocalCollectionSdk::SetUserId(const std::string& userId) {
    Note("user " + userId);
}

void LocalCollectionSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Note("property " + name + "=" + value);
}

void LocalCollectionSdk::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    Note("screen " + screenName + "/" + screenClass);
}

bool LocalCollectionSdk::collecting() const {
    std::lock_guard lock(mutex);
    return collection;
}

// Returns a copy, so the caller can go through it while other threads add lines.
std::vector<std::string> LocalCollectionSdk::received() const {
    std::lock_guard lock(mutex);
    return calls;
}

void LocalCollectionSdk::Note(std::string line) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(line));
}

void LocalAttributionSdk::Start() {
    isStarted = true;
    engine::Log::Info("[LocalAttributionSdk] started");
}

}  // namespace platform::analytics
