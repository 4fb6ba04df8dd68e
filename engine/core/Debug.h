#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type;
    std::string message;
};

// The engine log. The game switches it off once it is up; a test or the script driver
// can force it on to see what the game reports.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static bool IsLogEnabled();
    static void SetLogEnabled(bool enabled);
    // Keeps the log on whatever the game asks (the driver's --engine-log).
    static void SetLogForced(bool forced);

    // The most recent entries, oldest first, for the dump and for tests.
    static const std::deque<LogEntry>& Entries();
    static void Clear();
    static void SetEcho(bool echo);  // also print each entry to stderr

    static constexpr std::size_t kMaxEntries = 500;

private:
    static void Write(LogType type, std::string_view message);
};

const char* ToString(LogType type);

}  // namespace engine
