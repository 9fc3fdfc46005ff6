#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/PluginSlot.h"

namespace platform::analytics {

/// An event's parameters: text keys to text values, in the order they were added.
using Params = std::vector<std::pair<std::string, std::string>>;

struct StartOptions {
    std::string apiKey;
    bool crashReporting = true;
    bool warningLogging = true;
};

/// The analytics service that receives the program's events. Any thread may call it: the process's
/// log hook reports from the logging thread, so an implementation must lock what it shares and must
/// never log from inside a call.
class AnalyticsSdk : public PluginSlot<AnalyticsSdk> {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void Start(const StartOptions& options) = 0;
    virtual void SetLocationReporting(bool on) = 0;
    virtual void LogEvent(const std::string& name, const Params& params) = 0;
    /// An error report: its id (the event name), a message, the class of the error and parameters.
    virtual void ReportError(const std::string& errorId, const std::string& message, const std::string& errorClass,
                             const Params& params) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

}  // namespace platform::analytics
