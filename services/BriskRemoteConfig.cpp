/*
 * Puts typed reads with a fallback in front of the SDK's remote configuration. Set-up registers an
 * empty set of defaults, and its callback raises the flag that lets reads reach the SDK. The fetch
 * is started separately and activates the new values when the SDK reports success.
 */
#include "services/BriskRemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "sdk/analytics/RemoteConfig.h"

namespace game {
namespace {

constexpr double kCacheSeconds = 3 * 60 * 60;

bool setUp = false;
bool defaultsSet = false;

// Looks the key up in the SDK's own list, so that the getters can return the caller's default for
// an unknown key without asking the SDK for its value.
bool Knows(std::string_view key) {
    if (!defaultsSet) return false;
    const auto keys = sdk::RemoteConfig::Keys();
    return std::ranges::find(keys, key) != keys.end();
}

// A decimal integer with optional surrounding white space and sign; nullopt for anything else,
// a number out of int's range included.
std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // from_chars accepts a minus but no plus, so a leading plus is removed: " +12 " gives 12.
    // "+-5" keeps its plus and is refused; without the second test it would read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12abc" stops at the a and is refused, although 12 was
    // read.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void OnActivated() {
    engine::Debug::Log(
        fmt::format("Remote data loaded and ready (last fetch time {}).", sdk::RemoteConfig::Info().fetchTime));
}

void OnFetched(sdk::TaskOutcome outcome) {
    if (outcome == sdk::TaskOutcome::Canceled)
        engine::Debug::Log("Fetch canceled.");
    else if (outcome == sdk::TaskOutcome::Faulted)
        engine::Debug::Log("Fetch encountered an error.");
    else
        engine::Debug::Log("Fetch completed successfully!");
    // The outcome is only logged; what happens next depends on the status the SDK recorded for the
    // last fetch.
    const sdk::ConfigInfo& info = sdk::RemoteConfig::Info();
    switch (info.lastFetchStatus) {
        case sdk::LastFetchStatus::Success:
            sdk::RemoteConfig::ActivateAsync([](sdk::TaskOutcome) { OnActivated(); });
            break;
        case sdk::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled)
                engine::Debug::Log(fmt::format("Fetch throttled until {}", info.throttledEndTime));
            else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error)
                engine::Debug::Log("Fetch failed for unknown reason");
            break;
        case sdk::LastFetchStatus::Pending:
            engine::Debug::Log("Latest Fetch call still pending.");
            break;
    }
}

}  // namespace

void BriskRemoteConfig::RemoteConfigInit() {
    if (setUp) return;
    // Set before the asynchronous call, so that a second call made while the callback is pending
    // is turned away too.
    setUp = true;
    sdk::RemoteConfig::SetDefaultsAsync({}, [](sdk::TaskOutcome) {
        engine::Debug::Log("RemoteConfig configured and ready!");
        defaultsSet = true;
    });
}

void BriskRemoteConfig::FetchData() {
    engine::Debug::Log("Fetching data...");
    sdk::RemoteConfig::FetchAsync(kCacheSeconds, OnFetched);
}

int BriskRemoteConfig::GetIntConfig(std::string_view key, int defaultValue) {
    if (!Knows(key)) return defaultValue;
    // An absent value becomes empty text, which ParseInt refuses, so it ends in the default as
    // well.
    return ParseInt(sdk::RemoteConfig::StringValue(key).value_or("")).value_or(defaultValue);
}

bool BriskRemoteConfig::GetBoolConfig(std::string_view key, bool defaultValue) {
    if (!Knows(key)) return defaultValue;
    return sdk::RemoteConfig::BooleanValue(key);
}

bool BriskRemoteConfig::isInit() { return setUp; }
bool BriskRemoteConfig::InitSuccess() { return defaultsSet; }

void BriskRemoteConfig::Reset() {
    setUp = false;
    defaultsSet = false;
}

}  // namespace game
