#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/PluginSlot.h"

namespace platform {

/// One local notification as the notification plug-in takes it.
struct NotificationCall {
    int id = 0;
    std::int64_t delayMilliseconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    int sound = 1;
    std::string soundName;
    int vibrate = 1;
    int lights = 1;
    std::string largeIcon;
    std::string smallIcon;
    int color = 0;  ///< red × 65536 + green × 256 + blue
    std::string bundle;
    std::string channel;
    std::optional<std::string> action;
};

/// The local-notification plug-in.
class NotificationPlugin : public PluginSlot<NotificationPlugin> {
public:
    virtual ~NotificationPlugin() = default;
    virtual void SetNotification(const NotificationCall& call) = 0;
    /// Clears the notifications on show and those waiting.
    virtual void ClearAll() = 0;
};

/// Local notifications on this platform, which has no notification area of its own: each call is
/// written to the log at information level and kept in `scheduled()` until cleared.
class LoggedNotifications : public NotificationPlugin {
public:
    void SetNotification(const NotificationCall& call) override;
    void ClearAll() override;
    const std::vector<NotificationCall>& scheduled() const { return calls; }
    int clears() const { return clearCount; }

private:
    std::vector<NotificationCall> calls;
    int clearCount = 0;
};

}  // namespace platform
