#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/RecentLog.h"
#include "sdk/analytics/AnalyticsEvent.h"

namespace sdk {

// The outcome of the SDK's dependency check.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableOther };

// Stand-in for the analytics SDK (events, user properties, session, crash log). Its dependency
// check runs on a worker thread that answers between two frames: it is released and joined at
// the start of the frame after the check began, so a poll sees the answer on that frame, never
// earlier. Each event sent is also appended, one JSON object a line, to the event file when one is
// set; nothing leaves the machine.
class AnalyticsSdk {
public:
    using DependencyContinuation = std::function<void(DependencyStatus)>;

    // The stand-in's behaviour, for the program and tests.
    static void SetDependencyStatus(DependencyStatus status);  // what the next check answers
    static void SetCheckThrows(bool throws);                   // the next check fails to start
    static void SetCollectionThrows(bool throws);              // the collection switch throws
    static void SetEventFile(std::filesystem::path path);      // empty: no file
    static const std::filesystem::path& EventFile();
    // Forgets everything but the event file: no check running, nothing recorded.
    static void Reset();

    // The SDK's interface.
    // Starts the check; `continuation` runs on the worker thread with the answer.
    static void CheckAndFixDependenciesAsync(DependencyContinuation continuation);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetSessionTimeoutDuration(std::chrono::milliseconds timeout);
    // The crash reporter's log: lines kept to go with a crash report.
    static void CrashLog(std::string_view message);

    // Joins a finished check; the runtime calls it at the start of each frame.
    static void Pump();

    // What the game has sent, for tests and the dump.
    static const engine::RecentLog<AnalyticsEvent>& Events();  // oldest first, and a count of all
    // Name and value, in the order first set; setting one again replaces its value.
    static const std::vector<std::pair<std::string, std::string>>& UserProperties();
    static bool collectionEnabled();
    static std::chrono::milliseconds sessionTimeout();  // 0 until set
    static const engine::RecentLog<std::string>& CrashLogLines();
};

}  // namespace sdk
