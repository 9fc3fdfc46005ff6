#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "foundation/singleton/SingletonMB.h"
#include "foundation/time/DateTime.h"

namespace Tavik {

/// Base of the notification back ends; its operations do nothing.
class LocalNotificationServiceImpl;

/// Local notifications, scheduled when the application goes to the background: pausing schedules
/// the entries still in the future (soonest first, numbered from 0) and drops the past ones for
/// good; pausing and resuming both clear what was scheduled before.
class LocalNotificationControl : public SingletonMB<LocalNotificationControl> {
public:
    struct NotificationData {
        std::string title;
        std::string message;
        std::string icon;   ///< the small icon's resource name
        DateTime fireDate;  ///< local date and time

        /// Whole seconds from the local now to `fireDate`, rounded; negative when past.
        int fireSeceonds() const;
    };

    LocalNotificationControl();
    ~LocalNotificationControl() override;

    bool isInited() const;
    /// Creates and initialises the back end unless one is initialised already.
    void Init();
    void AddNotificationData(const NotificationData& data);
    const std::vector<NotificationData>& dataList() const { return list; }
    LocalNotificationServiceImpl* impl() const { return backEnd.get(); }

protected:
    void ApplicationPaused(bool paused) override;

private:
    std::unique_ptr<LocalNotificationServiceImpl> backEnd;
    std::vector<NotificationData> list;
};

class LocalNotificationServiceImpl {
public:
    virtual ~LocalNotificationServiceImpl() = default;
    virtual bool isInited() const { return false; }
    virtual void setIsInited(bool) {}
    virtual void Init() {}
    virtual void ScheduleNotification(const std::vector<LocalNotificationControl::NotificationData>&) {}
    virtual void CancelAllNotification() {}
};

/// The back end on the notification plug-in of the platform.
class LocalNotificationServiceAos : public LocalNotificationServiceImpl {
public:
    enum class NotificationExecuteMode { Inexact = 0, Exact = 1, ExactAndAllowWhileIdle = 2 };
    static constexpr const char* fullClassName = "gorpy.notifications.Manager";

    bool isInited() const override { return inited; }
    void setIsInited(bool value) override { inited = value; }
    void Init() override;
    /// Entry i of the list becomes notification i, due after its `fireSeceonds`.
    void ScheduleNotification(const std::vector<LocalNotificationControl::NotificationData>& list) override;
    void CancelAllNotification() override;

    /// red × 65536 + green × 256 + blue of a colour given in bytes.
    static int ToInt(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

private:
    bool inited = false;
};

}  // namespace Tavik
