#pragma once
#include <functional>
#include <string_view>

namespace game {

// The game's own diagnostics. Log lines go to the analytics SDK's crash log through a sink
// that the analytics service sets; until then (and always for warnings and errors) they are dropped.
class Logger {
public:
    using Sink = std::function<void(std::string_view message)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Where Log writes; an empty sink drops the lines.
    static void SetSink(Sink sink);

private:
    static Sink& CurrentSink();
};

}  // namespace game
