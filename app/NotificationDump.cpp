/*
 * Turns the notification service's channels and records into a dump section, and chooses where
 * that service stores them for a run. The section keeps no state of its own: it asks the service
 * again for each record's status.
 */
#include "app/NotificationDump.h"

#include <chrono>

#include "app/StateDump.h"
#include "engine/platform/DeviceClock.h"
#include "sdk/notifications/LocalNotifications.h"

namespace app {
namespace {

constexpr const char* kStorageFile = "notifications.json";

// The service's record with its status and, in place of the fire time, `dueIn`: the seconds to
// it on the device clock (negative once it has come).
engine::Json Notification(const sdk::ScheduledNotification& n) {
    // Flooring drops the clock's fraction of a second: at 10.7 s, a fire time of 12 s gives 2.
    const auto dueIn = n.notification.fireTime - std::chrono::floor<std::chrono::seconds>(engine::DeviceClock::Now());
    engine::Json record = sdk::ToJson(n);
    record.erase("fireTime");
    record["status"] = sdk::ToString(sdk::LocalNotifications::Status(n.id));
    record["dueIn"] = dueIn.count();
    return record;
}

engine::Json Section(GameHost&) {
    engine::Json channels = engine::Json::array();
    for (const sdk::NotificationChannel& channel : sdk::LocalNotifications::Channels()) channels.push_back(sdk::ToJson(channel));
    engine::Json list = engine::Json::array();
    int pending = 0;
    for (const sdk::ScheduledNotification& notification : sdk::LocalNotifications::Notifications()) {
        list.push_back(Notification(notification));
        // The comparison adds 1 or 0, so "pending" counts the Scheduled records while the list
        // holds them all.
        pending += sdk::LocalNotifications::Status(notification.id) == sdk::NotificationStatus::Scheduled;
    }
    return {{"channels", std::move(channels)}, {"list", std::move(list)}, {"pending", pending}};
}

}  // namespace

void RegisterNotificationDump() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    StateDump::AddSection("notifications", Section);
}

void StartNotificationStandIn(const std::filesystem::path& folder) {
    // An empty folder is passed on as it is, because joining it would give the bare file name, a
    // path in the working directory.
    sdk::LocalNotifications::SetStorageFile(folder.empty() ? folder : folder / kStorageFile);
}

}  // namespace app
