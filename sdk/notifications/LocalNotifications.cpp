/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file when a path is set. Public calls reach the data through Holding, which loads the file on
 * first use, and each change rewrites the whole record. Delivery is not an event here: whether a
 * notification is scheduled or delivered is worked out by comparing its fire time with the device
 * clock when asked. The ToJson functions and the Read functions form a pair and have to agree on
 * key names and types.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/platform/DeviceClock.h"
#include "sdk/storage/StoredFile.h"

namespace sdk {
namespace {

using engine::Json;

struct Held {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> notifications;
    // Stored with the lists, so an id stays used up after its notification is cancelled or the
    // game restarts.
    int lastId = 0;
};

struct ServiceState {
    std::filesystem::path storage;
    std::optional<Held> held;  // read from storage on first use
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// The values fill the struct by position, so their order must match the member order of
// NotificationChannel. A missing key or wrong type throws a JSON exception, which ReadStorage
// catches.
NotificationChannel ReadChannel(const Json& r) {
    return {r.at("id").get<std::string>(),
            r.at("name").get<std::string>(),
            r.at("description").get<std::string>(),
            r.at("importance").get<int>(),
            r.at("enableLights").get<bool>(),
            r.at("enableVibration").get<bool>(),
            r.at("canBypassDnd").get<bool>(),
            r.at("canShowBadge").get<bool>(),
            r.at("vibrationPattern").get<std::vector<long long>>(),
            r.at("lockScreenVisibility").get<int>()};
}

ScheduledNotification ReadNotification(const Json& r) {
    // The file holds a plain count of seconds, matching what ToJson takes from the time point.
    const std::chrono::sys_seconds fireTime{std::chrono::seconds(r.at("fireTime").get<long long>())};
    return {r.at("id").get<int>(),
            r.at("channel").get<std::string>(),
            {r.at("title").get<std::string>(), r.at("text").get<std::string>(), r.at("smallIcon").get<std::string>(),
             r.at("largeIcon").get<std::string>(), fireTime}};
}

// A record that is missing or damaged reads as an empty service, as after a reinstall.
Held ReadStorage(const std::filesystem::path& path) {
    if (path.empty()) return {};
    const std::optional<Json> record = engine::ParseJson(StoredFile::Read(path));
    if (!record) return {};
    try {
        // Filled as a local object, so one bad entry discards the whole record and no half-read
        // state gets out.
        Held held;
        for (const Json& channel : record->at("channels")) held.channels.push_back(ReadChannel(channel));
        for (const Json& notification : record->at("notifications"))
            held.notifications.push_back(ReadNotification(notification));
        held.lastId = record->at("lastId").get<int>();
        return held;
    } catch (const Json::exception&) {
        return {};
    }
}

// Needs the held data to be loaded already, since it dereferences it without a check; callers go
// through Holding first, directly or by way of Find.
void WriteStorage() {
    const ServiceState& s = State();
    if (s.storage.empty()) return;
    Json channels = Json::array();
    for (const NotificationChannel& channel : s.held->channels) channels.push_back(ToJson(channel));
    Json notifications = Json::array();
    for (const ScheduledNotification& notification : s.held->notifications) notifications.push_back(ToJson(notification));
    StoredFile::Write(s.storage, engine::ToJsonText(Json{{"lastId", s.held->lastId},
                                                          {"channels", std::move(channels)},
                                                          {"notifications", std::move(notifications)}}));
}

Held& Holding() {
    ServiceState& s = State();
    if (!s.held) s.held = ReadStorage(s.storage);
    return *s.held;
}

bool HasChannel(const std::string& id) {
    return std::ranges::any_of(Holding().channels, [&](const NotificationChannel& c) { return c.id == id; });
}

// The pointer leads into the vector, so it is valid until a notification is added or removed. Null
// means the id is not held.
ScheduledNotification* Find(int id) {
    auto& list = Holding().notifications;
    const auto found = std::ranges::find(list, id, &ScheduledNotification::id);
    return found == list.end() ? nullptr : &*found;
}

// The bound is inclusive: a notification due at 12:00:00 counts as delivered at exactly 12:00:00.
// If the device clock is set back, it counts as scheduled again.
bool IsDue(const LocalNotification& notification) { return notification.fireTime <= engine::DeviceClock::Now(); }

}  // namespace

const char* ToString(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Scheduled: return "scheduled";
        case NotificationStatus::Delivered: return "delivered";
        case NotificationStatus::Unknown: break;
    }
    return "unknown";
}

Json ToJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", c.importance},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", c.lockScreenVisibility}};
}

Json ToJson(const ScheduledNotification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.notification.title},
            {"text", n.notification.text},
            {"smallIcon", n.notification.smallIcon},
            {"largeIcon", n.notification.largeIcon},
            {"fireTime", n.notification.fireTime.time_since_epoch().count()}};
}

void LocalNotifications::SetStorageFile(std::filesystem::path path) {
    State().storage = std::move(path);
    // Forgets data from the former path without writing it; the next use loads from the new one.
    State().held.reset();
}

void LocalNotifications::Reset() { State().held.reset(); }

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = Holding().channels;
    // Registering an id again overwrites the channel where it stands, so the registration order
    // holds and no id appears twice.
    const auto found = std::ranges::find(channels, channel.id, &NotificationChannel::id);
    if (found != channels.end())
        *found = channel;
    else
        channels.push_back(channel);
    WriteStorage();
}

int LocalNotifications::Send(const LocalNotification& notification, const std::string& channel) {
    // Refused before the counter moves, so a failed send uses up no id. The counter is raised
    // before use, so the first id is 1 and 0 stays free to mean refusal.
    if (!HasChannel(channel)) return 0;
    Held& held = Holding();
    // A fire time already past is accepted, and the notification then reads as delivered at once.
    held.notifications.push_back({++held.lastId, channel, notification});
    WriteStorage();
    return held.lastId;
}

bool LocalNotifications::Update(int id, const LocalNotification& notification, const std::string& channel) {
    ScheduledNotification* held = Find(id);
    // A delivered notification can't be changed, and the new channel must be registered too; on
    // refusal the old content stays.
    if (!held || IsDue(held->notification) || !HasChannel(channel)) return false;
    *held = {id, channel, notification};
    WriteStorage();
    return true;
}

void LocalNotifications::Cancel(int id) {
    // The file is rewritten when something was removed, so an unknown id costs no write.
    if (std::erase_if(Holding().notifications, [id](const ScheduledNotification& n) { return n.id == id; }) > 0)
        WriteStorage();
}

NotificationStatus LocalNotifications::Status(int id) {
    const ScheduledNotification* held = Find(id);
    if (!held) return NotificationStatus::Unknown;
    return IsDue(held->notification) ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

// This and Notifications return copies, so callers can keep or change the lists without affecting
// the service.
std::vector<NotificationChannel> LocalNotifications::Channels() { return Holding().channels; }

std::vector<ScheduledNotification> LocalNotifications::Notifications() { return Holding().notifications; }

}  // namespace sdk
