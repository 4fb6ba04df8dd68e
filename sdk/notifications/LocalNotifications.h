#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace sdk {

// A channel notifications are posted on, as the device's notification settings show it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    std::vector<long long> vibrationPattern;  // milliseconds; empty for none
    int lockScreenVisibility = 0;
};

// One local notification, shown once at its fire time.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::sys_seconds fireTime{};  // on the device clock
};

enum class NotificationStatus {
    Unknown,    // the service has no notification of this id
    Scheduled,  // waiting for its fire time
    Delivered,  // its fire time has come: it is shown until cancelled
};
const char* ToString(NotificationStatus status);

// A notification the service holds, with the id `Send` gave it.
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

// The records the service keeps, as JSON; a fire time in seconds since the epoch.
engine::Json ToJson(const NotificationChannel& channel);
engine::Json ToJson(const ScheduledNotification& notification);

// Stand-in for the device's local-notification service. Nothing is shown: a notification is
// scheduled until its fire time on the device clock, then delivered until cancelled. Channels
// and notifications are kept in the storage file, when one is set, as the device keeps them
// across runs of the game; ids count from 1 and are never given twice.
class LocalNotifications {
public:
    // The stand-in's set-up, for the program and tests.
    static void SetStorageFile(std::filesystem::path path);  // empty: kept for the run only
    // Forgets what the run holds (read again from the storage file on next use).
    static void Reset();

    // The service's interface.
    static void RegisterChannel(const NotificationChannel& channel);
    // Schedules `notification` on a registered channel; its id, or 0 (refused) for an unknown channel.
    static int Send(const LocalNotification& notification, const std::string& channel);
    // Replaces a scheduled notification's content and time, keeping its id; false when none is scheduled.
    static bool Update(int id, const LocalNotification& notification, const std::string& channel);
    // Removes a scheduled or delivered notification; nothing for an unknown id.
    static void Cancel(int id);
    static NotificationStatus Status(int id);

    // What the service holds, in order of registration and of sending.
    static std::vector<NotificationChannel> Channels();
    static std::vector<ScheduledNotification> Notifications();
};

}  // namespace sdk
