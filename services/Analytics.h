#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RecentLog.h"

namespace game {

// One event handed to the analytics SDK, with its parameters in order.
struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
};

// The game's analytics events.
class Analytics {
public:
    // "first_use_joystik", once per installation: sent while the preference of that name is 0,
    // which it then sets to 1.
    static void LogFirstLogJoystick();

    // "event_watch_video" with "watch_video" = the placement of the rewarded video that paid.
    static void LogEventWatchVideo(std::string_view name);
    // An event of that name without parameters.
    static void LogEventByName(std::string_view name);

    // "tap_to_play": a level is started.
    static void LogTapToPlay();
    // "level_win_" / "level_lose_" followed by the level padded to three digits (level_win_007).
    static void LogEndGameWin(int lvl);
    static void LogEndGameLose(int lvl);

    // The recent events sent in this run, oldest first, and a count of all.
    static const engine::RecentLog<AnalyticsEvent>& RecordedEvents();
};

}  // namespace game
