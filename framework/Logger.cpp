/*
 * Hands log lines to the current sink, or to the crash log while it is empty. The sink is a
 * function-local static, built on first use.
 */
#include "framework/Logger.h"

#include <utility>

#include "sdk/analytics/AnalyticsSdk.h"

namespace game {

void Logger::Log(std::string_view message) {
    if (const Sink& sink = CurrentSink())
        sink(message);
    else
        sdk::AnalyticsSdk::CrashLog(message);
}

void Logger::LogWarning(std::string_view /*message*/) {}

void Logger::LogError(std::string_view /*message*/) {}

void Logger::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

Logger::Sink& Logger::CurrentSink() {
    static Sink sink;
    return sink;
}

}  // namespace game
