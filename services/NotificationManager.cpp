/*
 * Builds the two notification channels, registers them and keeps one reminder scheduled. OnAwake
 * fills the channel structs that Start hands to the SDK, so it has to run first. Start then loads
 * the stored id, has DrawReminder build a notification from the Spin texts and passes it to
 * ScheduleReminder, which updates the pending one in place or sends a new one and stores its id.
 * Without usable texts nothing is sent or moved, and a reminder already pending keeps its old
 * time.
 */
#include "services/NotificationManager.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

constexpr int kImportance = 3;
constexpr const char* kSmallIcon = "icon_small";
constexpr const char* kLargeIcon = "icon_large";

constexpr int kLockScreenVisibility = 0;

// Lights, vibration, do-not-disturb bypass and badge off, no vibration pattern.
sdk::NotificationChannel Channel(const char* id, const char* name, const char* description) {
    return {.id = id,
            .name = name,
            .description = description,
            .importance = kImportance,
            .enableLights = false,
            .enableVibration = false,
            .canBypassDnd = false,
            .canShowBadge = false,
            .vibrationPattern = {},
            .lockScreenVisibility = kLockScreenVisibility};
}

// The result points into the map held by `data`, so it must not outlive that entry. Null stands
// both for no data and for no Spin entry, which lets DrawReminder test the two at once.
const DataNoti* SpinTexts(const DataNotification* data) {
    if (!data) return nullptr;
    const auto found = data->DictDataNoti.find(TypeNoti::Spin);
    return found == data->DictDataNoti.end() ? nullptr : &found->second;
}

// `texts` must not be empty: size() - 1 would wrap round to the largest size_t and the index would
// run out of range. DrawReminder checks both lists before it draws. The bounds are inclusive, so
// three texts give index 0, 1 or 2.
const std::string& Draw(const std::vector<std::string>& texts, std::mt19937& draws) {
    return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(draws)];
}

}  // namespace

void NotificationManager::OnAwake() {
    luckyChanel = Channel(kLuckyChannel, "Spin Channel", "Spin notifications");
    openAppChanel = Channel(kOpenAppChannel, "Open App Channel", "Open App notifications");
}

void NotificationManager::Start() {
    sdk::LocalNotifications::RegisterChannel(luckyChanel);
    sdk::LocalNotifications::RegisterChannel(openAppChanel);
    // Read before ScheduleReminder runs, which asks for the status of exactly this id.
    identifierOpenApp = engine::PlayerPrefs::GetInt(kIdentifierKey, 0);
    if (std::optional<sdk::LocalNotification> reminder = DrawReminder()) ScheduleReminder(*reminder);
}

std::optional<sdk::LocalNotification> NotificationManager::DrawReminder() const {
    const DataNoti* spin = SpinTexts(data.get());
    if (!spin || spin->ListTitles.empty() || spin->ListContents.empty()) {
        engine::Debug::LogWarning("NotificationManager: no reminder, the Spin texts need a title and a text");
        return std::nullopt;
    }
    // Drawn apart from the game's seeded generator, so that the reminder moves none of the
    // game's own draws; the device clock makes each start's draw its own.
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::DeviceClock::Now());
    // The seed is the clock's whole seconds cut to 32 bits, so two starts within the same second
    // draw the same texts.
    std::mt19937 draws(static_cast<std::uint32_t>(now.time_since_epoch().count()));
    const std::string& title = Draw(spin->ListTitles, draws);
    const std::string& text = Draw(spin->ListContents, draws);
    return sdk::LocalNotification{title, text, kSmallIcon, kLargeIcon, now + std::chrono::hours(kReminderHours)};
}

// A pending reminder moves to the new time; one already shown is cleared and followed by a new one.
void NotificationManager::ScheduleReminder(const sdk::LocalNotification& reminder) {
    const sdk::NotificationStatus status = sdk::LocalNotifications::Status(identifierOpenApp);
    if (status == sdk::NotificationStatus::Scheduled) {
        // The id stays the same on this path, so nothing has to be stored.
        sdk::LocalNotifications::Update(identifierOpenApp, reminder, kOpenAppChannel);
        return;
    }
    if (status == sdk::NotificationStatus::Delivered) sdk::LocalNotifications::Cancel(identifierOpenApp);
    // Any status but Scheduled ends up here. The new id replaces the stored one, so that the next
    // start finds this reminder.
    identifierOpenApp = sdk::LocalNotifications::Send(reminder, kOpenAppChannel);
    engine::PlayerPrefs::SetInt(kIdentifierKey, identifierOpenApp);
}

}  // namespace game
