#include "services/Analytics.h"

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

constexpr const char* kFirstUseJoystick = "first_use_joystik";

engine::RecentLog<AnalyticsEvent>& Events() {
    static engine::RecentLog<AnalyticsEvent> events;
    return events;
}

}  // namespace

void Analytics::LogFirstLogJoystick() {
    if (engine::PlayerPrefs::GetInt(kFirstUseJoystick, 0) != 0) return;
    Events().push_back({kFirstUseJoystick, {}});
    engine::PlayerPrefs::SetInt(kFirstUseJoystick, 1);
}

void Analytics::LogEventWatchVideo(std::string_view name) {
    Events().push_back({"event_watch_video", {{"watch_video", std::string(name)}}});
}

void Analytics::LogEventByName(std::string_view name) { Events().push_back({std::string(name), {}}); }

void Analytics::LogTapToPlay() { Events().push_back({"tap_to_play", {}}); }

void Analytics::LogEndGameWin(int lvl) { Events().push_back({fmt::format("level_win_{:03}", lvl), {}}); }

void Analytics::LogEndGameLose(int lvl) { Events().push_back({fmt::format("level_lose_{:03}", lvl), {}}); }

const engine::RecentLog<AnalyticsEvent>& Analytics::RecordedEvents() { return Events(); }

}  // namespace game
