/*
 * Keeps the log in one shared state that the static Debug functions read and change. The three
 * logging calls all go through Write, which drops the message when the log is off, and otherwise
 * stores it and prints it if echo is on.
 */
#include "engine/core/Debug.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    bool enabled = true;
    bool forced = false;
    bool echo = false;
    std::deque<LogEntry> entries;
};
// Built on first use, so logging works even from another file's static initialiser.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

// Forcing wins over the enabled flag but does not change it, so the last SetLogEnabled value
// applies again once forcing ends.
bool Debug::IsLogEnabled() { return State().enabled || State().forced; }
void Debug::SetLogEnabled(bool enabled) { State().enabled = enabled; }
void Debug::SetLogForced(bool forced) { State().forced = forced; }
const std::deque<LogEntry>& Debug::Entries() { return State().entries; }
void Debug::Clear() { State().entries.clear(); }
void Debug::SetEcho(bool echo) { State().echo = echo; }

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    if (!IsLogEnabled()) return;
    // At 500 entries the oldest makes room for the new one.
    if (state.entries.size() == kMaxEntries) state.entries.pop_front();
    state.entries.push_back({type, std::string(message)});
    // A string_view need not end in a null character, so its length is passed along.
    if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", ToString(type), int(message.size()), message.data());
}

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log: return "log";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
    }
    return "log";
}

}  // namespace engine
