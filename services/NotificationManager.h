#pragma once
#include <memory>
#include <optional>

#include "framework/Singleton.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/DataNotification.h"

namespace game {

// The reminder: on its first frame it registers the two notification channels and schedules a
// reminder 24 hours ahead on the open-app channel. The reminder's id is kept in the store, so
// that each start moves the pending reminder instead of adding another.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr const char* kLuckyChannel = "channel_lucky";
    static constexpr const char* kOpenAppChannel = "channel_open_app";
    static constexpr const char* kIdentifierKey = "identifierOpenApp";  // the reminder's id in the store
    static constexpr int kReminderHours = 24;

    std::shared_ptr<DataNotification> data;  // set with the scene
    sdk::NotificationChannel luckyChanel, openAppChanel;
    int identifierOpenApp = 0;  // the reminder's id, 0 for none

    void Start() override;

protected:
    // Fills in the two channels.
    void OnAwake() override;

private:
    // A reminder with a title and a text drawn from the Spin texts; none when there are none.
    std::optional<sdk::LocalNotification> DrawReminder() const;
    void ScheduleReminder(const sdk::LocalNotification& reminder);
};

}  // namespace game
