/*
 * Lets a script drive adverts: a command either changes what the SDK serves next or asks for a
 * rewarded advert under a placement. Rewards come back through callbacks that append the placement
 * to one list shared by the whole process, which the accessor at the end exposes. Starting afresh
 * resets the SDK and empties that list, so a run counts only the rewards that arrive after its own
 * start.
 */
#include "app/AdsCommands.h"

#include <functional>
#include <optional>

#include "app/CommandRunner.h"
#include "engine/core/Debug.h"
#include "sdk/ads/AdsSdk.h"
#include "services/AdManager.h"
#include "services/WaitingCanvas.h"
#include "services/ZephyrAdManager.h"

namespace app {
namespace {

constexpr float kWaitingSeconds = 15.0f;

std::vector<std::string>& Rewards() {
    static std::vector<std::string> rewards;
    return rewards;
}

// The placement is captured by copy, so the callback still holds it after the command and its
// arguments are gone.
std::function<void()> RewardFor(const std::string& placement) {
    return [placement] { Rewards().push_back(placement); };
}

CommandResult Ads(CommandRunner& runner, const Command& command) {
    const auto& a = command.args;
    if (a[0] == "show" && a.size() == 2) {
        game::ZephyrAdManager::ShowAdsReward(RewardFor(a[1]), a[1], true);
        return CommandResult::Ok;
    }
    if (a[0] == "retry" && a.size() == 2) {
        // The retry callers run it on their own object; the advert object stands in for them here.
        game::AdManager* manager = game::AdManager::Instance;
        if (!manager) return runner.Fail(command, "no advert object is loaded (the start scene holds it)");
        if (game::WaitingCanvas* waiting = game::WaitingCanvas::Instance()) waiting->Show("", nullptr, kWaitingSeconds);
        manager->StartCoroutine(game::AdManager::ShowAdsRewardRetry(RewardFor(a[1]), a[1]));
        return CommandResult::Ok;
    }
    // Only a lone word is tried as a mode, so `video now` yields nullopt and ends in the usage
    // text.
    auto mode = a.size() == 1 ? sdk::ParseAdsMode(a[0]) : std::nullopt;
    if (!mode)
        return runner.Fail(command,
                           "usage: ads video|interstitial|none|offline, ads show PLACEMENT or ads retry PLACEMENT");
    sdk::AdsSdk::SetMode(*mode);
    return CommandResult::Ok;
}

}  // namespace

void RegisterAdsCommands() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    CommandRunner::AddSpec({"ads", "ads MODE | show P | retry P",
                            "adverts served next (video, interstitial, none, offline); ask for one for placement P", 1,
                            2, Ads});
}

bool StartAdsStandIn(const std::string& mode) {
    auto parsed = mode.empty() ? std::optional<sdk::AdsMode>(sdk::AdsMode::Video) : sdk::ParseAdsMode(mode);
    if (!parsed) {
        engine::Debug::LogError("unknown advert mode '" + mode + "': video, interstitial, none or offline");
        return false;
    }
    // The reset comes before the mode is set, so that it cannot wipe the mode chosen for the run.
    sdk::AdsSdk::Reset();
    sdk::AdsSdk::SetMode(*parsed);
    Rewards().clear();
    return true;
}

const std::vector<std::string>& AdsCommandRewards() { return Rewards(); }

}  // namespace app
