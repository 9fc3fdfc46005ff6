#include "services/device/LocalNotificationControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "platform/device/Notifications.h"
#include "storage/device/EngineUtil.h"

namespace Tavik {
namespace {

constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

std::int64_t LocalNowTicks() {
    const std::int64_t ms =
        engine::Time::UtcNowMilliseconds() + std::int64_t{engine::Time::LocalOffsetSeconds()} * 1000;
    return UnixEpochTicks + ms * 10'000;
}

}  // namespace

int LocalNotificationControl::NotificationData::fireSeceonds() const {
    const double seconds = static_cast<double>(fireDate.ticks - LocalNowTicks()) / DateTime::TicksPerSecond;
    return static_cast<int>(std::nearbyint(seconds));
}

LocalNotificationControl::LocalNotificationControl() = default;
LocalNotificationControl::~LocalNotificationControl() = default;

bool LocalNotificationControl::isInited() const {
    return backEnd && backEnd->isInited();
}

void LocalNotificationControl::Init() {
    if (isInited())
        return;
    backEnd = std::make_unique<LocalNotificationServiceAos>();
    backEnd->Init();
}

void LocalNotificationControl::AddNotificationData(const NotificationData& data) {
    list.push_back(data);
}

void LocalNotificationControl::ApplicationPaused(bool paused) {
    if (backEnd)
        backEnd->CancelAllNotification();
    if (!paused || list.empty())
        return;
    std::erase_if(list, [](const NotificationData& data) { return data.fireSeceonds() <= 0; });
    if (list.empty() || !backEnd)
        return;
    std::stable_sort(list.begin(), list.end(), [](const NotificationData& a, const NotificationData& b) {
        return a.fireSeceonds() < b.fireSeceonds();
    });
    backEnd->ScheduleNotification(list);
}

void LocalNotificationServiceAos::Init() {
    inited = true;
}

int LocalNotificationServiceAos::ToInt(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t) {
    return r * 65536 + g * 256 + b;
}

void LocalNotificationServiceAos::ScheduleNotification(
    const std::vector<LocalNotificationControl::NotificationData>& entries) {
    if (!inited)
        return;
    const auto plugin = platform::NotificationPlugin::Installed();
    if (!plugin)
        return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        platform::NotificationCall call;
        call.id = static_cast<int>(i);
        call.delayMilliseconds = std::int64_t{entry.fireSeceonds()} * 1000;
        call.title = entry.title;
        call.message = entry.message;
        call.ticker = entry.message;
        call.sound = 1;
        call.vibrate = 1;
        call.lights = 1;
        call.smallIcon = entry.icon;
        call.color = ToInt(255, 68, 68, 255);
        call.bundle = EngineUtil::GetApplicationID();
        call.channel = "default";
        plugin->SetNotification(call);
    }
}

void LocalNotificationServiceAos::CancelAllNotification() {
    if (!inited)
        return;
    if (const auto plugin = platform::NotificationPlugin::Installed())
        plugin->ClearAll();
}

}  // namespace Tavik
