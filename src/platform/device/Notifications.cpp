/*
 * Logs each notification and keeps a full copy of it; clearing drops the copies, while the count
 * of clears keeps growing.
 */
#include "platform/device/Notifications.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace platform {

void LoggedNotifications::SetNotification(const NotificationCall& call) {
    engine::Log::Info(fmt::format("[Notifications] #{} in {} ms: {} - {}", call.id, call.delayMilliseconds, call.title,
                                  call.message));
    calls.push_back(call);
}

void LoggedNotifications::ClearAll() {
    ++clearCount;
    calls.clear();
    engine::Log::Info("[Notifications] cleared");
}

}  // namespace platform
