#pragma once
#include <functional>
#include <string_view>

namespace game {

// The game's own diagnostics. Log lines go to the analytics SDK's crash log unless a test sets
// another sink; warnings and errors are dropped.
class Logger {
public:
    using Sink = std::function<void(std::string_view message)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Where Log writes in place of the crash log (for tests); an empty sink restores the crash log.
    static void SetSink(Sink sink);

private:
    static Sink& CurrentSink();
};

}  // namespace game
