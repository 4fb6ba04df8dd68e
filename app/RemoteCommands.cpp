/*
 * Lets a script set remote-configuration values, reports what the game reads from them, and
 * prepares the analytics and configuration services for a run. A value set by the command goes to
 * the server side, while the dump shows the values held on the reading side, so the two can differ
 * until a fetch.
 */
#include "app/RemoteCommands.h"

#include <string>
#include <system_error>
#include <utility>

#include "app/CommandRunner.h"
#include "app/StateDump.h"
#include "engine/json/Json.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/RemoteConfig.h"
#include "services/BriskRemoteConfig.h"

namespace app {
namespace {

constexpr const char* kEventFile = "analytics_events.jsonl";
constexpr const char* kRemoteFile = "remote_config.json";

CommandResult Remote(CommandRunner& runner, const Command& command) {
    const auto& a = command.args;
    if (a[0] != "set" || a.size() != 3) return runner.Fail(command, "usage: remote set KEY VALUE");
    sdk::RemoteConfig::SetServerValue(a[1], a[2]);
    return CommandResult::Ok;
}

const char* FetchStatus() {
    switch (sdk::RemoteConfig::Info().lastFetchStatus) {
        case sdk::LastFetchStatus::Success: return "success";
        case sdk::LastFetchStatus::Failure: return "failure";
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enum.
        case sdk::LastFetchStatus::Pending: break;
    }
    return "pending";
}

// Whether reads see the service, its last fetch, the values it holds as text, and the win
// screen's and reward popup's reads with their defaults.
engine::Json Section(GameHost&) {
    engine::Json values = engine::Json::object();
    for (const std::string& key : sdk::RemoteConfig::Keys())
        values[key] = sdk::RemoteConfig::StringValue(key).value_or("");
    // The last two go through the game's own getters; 4 and true are the defaults passed along,
    // which must stay equal to those the screens use or the dump would show values the game does
    // not.
    return {{"ready", game::BriskRemoteConfig::InitSuccess()},
            {"fetch", FetchStatus()},
            {"values", std::move(values)},
            {"showRateGame", game::BriskRemoteConfig::GetIntConfig("config_show_rate_game", 4)},
            {"loseRewardOnClose", game::BriskRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true)}};
}

}  // namespace

void RegisterRemoteCommands() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CommandRunner::AddSpec({"remote", "remote set KEY VALUE", "the remote configuration serves VALUE for KEY from the next fetch", 3, 3, Remote});
    StateDump::AddSection("remote", Section);
}

void StartAnalyticsStandIn(const std::filesystem::path& folder) {
    // The resets come before the file paths are set, so that they cannot undo them.
    sdk::AnalyticsSdk::Reset();
    sdk::RemoteConfig::Reset();
    game::BriskRemoteConfig::Reset();
    // An empty folder stays empty, since joining it would name a file in the working directory.
    sdk::AnalyticsSdk::SetEventFile(folder.empty() ? folder : folder / kEventFile);
    sdk::RemoteConfig::SetStorageFile(folder.empty() ? folder : folder / kRemoteFile);
    std::error_code ignored;  // a file that cannot go is appended to
    // Only the event file is deleted, so a run's log starts empty while the stored remote values
    // stay for this run to read.
    if (!folder.empty()) std::filesystem::remove(folder / kEventFile, ignored);
}

}  // namespace app
