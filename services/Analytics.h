#pragma once
#include <string_view>

#include "engine/core/RecentLog.h"
#include "sdk/analytics/AnalyticsEvent.h"

namespace game {

using AnalyticsEvent = sdk::AnalyticsEvent;

// The game's analytics events. Each call does nothing until GameService has started analytics:
// an event raised earlier is lost, not queued.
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

    static void SetUserProperty(std::string_view key, std::string_view value);

    // The recent events the analytics SDK was given in this run, oldest first, and a count of all.
    static const engine::RecentLog<AnalyticsEvent>& RecordedEvents();

private:
    static bool Started();
};

}  // namespace game
