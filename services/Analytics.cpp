/*
 * Names the game's events and passes them to the analytics SDK; each send first asks Started,
 * which reads the flag from GameService at the moment of the call.
 */
#include "services/Analytics.h"

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "services/GameService.h"

namespace game {
namespace {

constexpr const char* kFirstUseJoystick = "first_use_joystik";

}  // namespace

bool Analytics::Started() {
    const GameService* service = GameService::Instance();
    return service && service->AnalyticsInitialized;
}

void Analytics::LogFirstLogJoystick() {
    if (!Started() || engine::PlayerPrefs::GetInt(kFirstUseJoystick, 0) != 0) return;
    sdk::AnalyticsSdk::LogEvent(kFirstUseJoystick);
    // Set only after the send: a call made before analytics has started returns early and leaves
    // the event for a later one.
    engine::PlayerPrefs::SetInt(kFirstUseJoystick, 1);
}

void Analytics::LogEventWatchVideo(std::string_view name) {
    if (Started()) sdk::AnalyticsSdk::LogEvent("event_watch_video", "watch_video", name);
}

void Analytics::LogEventByName(std::string_view name) {
    if (Started()) sdk::AnalyticsSdk::LogEvent(name);
}

void Analytics::LogTapToPlay() { LogEventByName("tap_to_play"); }

// The width is a minimum: level 7 gives 007, while level 1234 keeps its four digits.
void Analytics::LogEndGameWin(int lvl) { LogEventByName(fmt::format("level_win_{:03}", lvl)); }

void Analytics::LogEndGameLose(int lvl) { LogEventByName(fmt::format("level_lose_{:03}", lvl)); }

void Analytics::SetUserProperty(std::string_view key, std::string_view value) {
    if (Started()) sdk::AnalyticsSdk::SetUserProperty(key, value);
}

// Read straight from the SDK, so it also covers events that AnalyticsRevenueAds sends there
// without asking Started.
const engine::RecentLog<AnalyticsEvent>& Analytics::RecordedEvents() { return sdk::AnalyticsSdk::Events(); }

}  // namespace game
