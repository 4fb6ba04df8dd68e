/*
 * Moves configuration values through three stages: the server map, the fetched set, and the
 * activated set that readers see. FetchAsync fills the fetched set from the server or the cache,
 * and ActivateAsync moves it into the activated set and writes that to storage. Reads look in the
 * activated values first and then in the defaults. The asynchronous calls do their work at once
 * and post just the completion to the main thread, so an activation right after a fetch already
 * finds its values. State is shared through function-local statics, with the storage path separate
 * so that Reset keeps it.
 */
#include "sdk/analytics/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "sdk/storage/StoredFile.h"

namespace sdk {
namespace {

using Values = std::map<std::string, std::string>;

struct ConfigState {
    Values server;
    Values defaults;
    std::optional<Values> activated;  // read from storage on first use
    std::optional<Values> fetched;    // the last fetch's values, until activated
    std::optional<Values> cache;      // what the last successful fetch got
    double cacheTime = 0;
    ConfigInfo info;
};

ConfigState& State() {
    static ConfigState state;
    return state;
}

std::filesystem::path& StorageFile() {
    static std::filesystem::path path;
    return path;
}

// Without a runtime the clock stands at 0.
double Now() { return engine::Runtime::Current() ? engine::Time::unscaledTime() : 0.0; }

// A record that is missing or damaged reads as no values: the service starts over.
Values ReadStorage() {
    Values values;
    if (StorageFile().empty()) return values;
    // With exceptions turned off, damaged text gives a discarded value, which fails the object
    // test below.
    const nlohmann::json record = nlohmann::json::parse(StoredFile::Read(StorageFile()), nullptr, false);
    if (!record.is_object()) return values;
    for (const auto& [key, value] : record.items())
        if (value.is_string()) values[key] = value.get<std::string>();
    return values;
}

void WriteStorage(const Values& values) {
    if (!StorageFile().empty()) StoredFile::Write(StorageFile(), nlohmann::json(values).dump());
}

Values& Activated() {
    ConfigState& s = State();
    // An empty optional means not loaded yet, which differs from loaded with no values; the file
    // is read once until something resets it.
    if (!s.activated) s.activated = ReadStorage();
    return *s.activated;
}

void Complete(RemoteConfig::Completion done, TaskOutcome outcome) {
    engine::MainThread::Post([done = std::move(done), outcome] {
        if (done) done(outcome);
    });
}

}  // namespace

void RemoteConfig::SetServerValue(std::string key, std::string value) { State().server[std::move(key)] = std::move(value); }

void RemoteConfig::SetStorageFile(std::filesystem::path path) {
    StorageFile() = std::move(path);
    // Drops values loaded from the former file, so the next read uses the new path.
    State().activated.reset();
}

void RemoteConfig::Reset() { State() = ConfigState{}; }

void RemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults, Completion done) {
    State().defaults = std::move(defaults);
    Complete(std::move(done), TaskOutcome::Completed);
}

void RemoteConfig::FetchAsync(double cacheSeconds, Completion done) {
    ConfigState& s = State();
    const double now = Now();
    // With a cache time of 100 and a lifetime of 60, a fetch at 159 reuses the cache and one at
    // 160 asks the server. A lifetime of 0 skips the cache. This test precedes the network test,
    // so a fresh cache also serves a fetch made offline.
    if (s.cache && now - s.cacheTime < cacheSeconds) {
        // A copy, because activation moves the fetched set away and the cache must outlast it.
        s.fetched = s.cache;
    } else if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        // A failed fetch leaves the cache, the fetch time and any values still awaiting activation
        // as they were.
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason = FetchFailureReason::Error;
        Complete(std::move(done), TaskOutcome::Faulted);
        return;
    } else {
        s.cache = s.server;
        s.cacheTime = now;
        s.fetched = s.server;
    }
    s.info.lastFetchStatus = LastFetchStatus::Success;
    // After a cache hit this is the time the values came from the server, not the time of this
    // call.
    s.info.fetchTime = s.cacheTime;
    Complete(std::move(done), TaskOutcome::Completed);
}

void RemoteConfig::ActivateAsync(Completion done) {
    ConfigState& s = State();
    // With nothing fetched since the last activation, this completes without touching the values
    // or the file. Otherwise the whole set is replaced, so a key the server no longer has falls
    // back to its default.
    if (s.fetched) {
        Activated() = std::move(*s.fetched);
        s.fetched.reset();
        WriteStorage(Activated());
    }
    Complete(std::move(done), TaskOutcome::Completed);
}

std::vector<std::string> RemoteConfig::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Activated()) keys.push_back(key);
    // Skipping keys already listed gives a key that is both activated and default one entry.
    for (const auto& [key, value] : State().defaults)
        if (!Activated().contains(key)) keys.push_back(key);
    return keys;
}

std::optional<std::string> RemoteConfig::StringValue(std::string_view key) {
    const std::string name(key);
    if (auto found = Activated().find(name); found != Activated().end()) return found->second;
    if (auto found = State().defaults.find(name); found != State().defaults.end()) return found->second;
    return std::nullopt;
}

bool RemoteConfig::BooleanValue(std::string_view key) {
    // An unknown key reads as empty text and so as false.
    std::string text = StringValue(key).value_or("");
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on";
}

const ConfigInfo& RemoteConfig::Info() { return State().info; }

}  // namespace sdk
