/*
 * Translates the advert facade's calls into SDK calls, and SDK events back into payouts. Listening
 * has two lifetimes: the initialised and impression events are held between enable and disable,
 * the advert events from Init on. A reward is paid along two paths that meet in PayPendingReward:
 * the SDK's rewarded event, or the close of an interstitial after SetInterBackup. Impressions go
 * to one reporter shared by all instances.
 */
#include "services/MediationController.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/ads/AdsSdk.h"
#include "services/AdManager.h"

#ifndef GYM_ADS_APP_KEY
#error "the build sets GYM_ADS_APP_KEY, the ad service's application key"
#endif

namespace game {
namespace {

constexpr const char* kAgreeGdpr = "agreeGDPR";
constexpr int kAgreed = 1;

// Built on first use, so a reporter can be installed whatever the order in which source files are
// initialised. It is empty until SetRevenueReporter is called.
MediationController::RevenueReporter& Reporter() {
    static MediationController::RevenueReporter reporter;
    return reporter;
}

void Note(std::string_view line) { engine::Debug::Log(fmt::format("Ads: {}", line)); }

}  // namespace

std::string MediationController::BuildAppKey() { return GYM_ADS_APP_KEY; }

// Checks the form only: "0123abcde" passes, "0123ABCDE" fails for its capitals and "0123abcd" for
// its length.
bool MediationController::IsValidAppKey(std::string_view key) {
    if (key.size() != 9) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void MediationController::SetRevenueReporter(RevenueReporter reporter) { Reporter() = std::move(reporter); }

void MediationController::OnEnable() {
    sdk::AdsEvents& events = sdk::AdsSdk::Events();
    enabledSubscriptions.emplace_back(events.sdkInitialized, [] { Note("SDK initialised"); });
    enabledSubscriptions.emplace_back(events.impressionDataReady,
                                      [this](const sdk::ImpressionData& data) { OnImpressionDataReady(data); });
}

// Empties only the list OnEnable fills, so enabling again does not pile up handlers; the advert
// subscriptions made in Init stay.
void MediationController::OnDisable() { enabledSubscriptions.clear(); }

void MediationController::OnApplicationPause(bool paused) { sdk::AdsSdk::OnApplicationPause(paused); }

void MediationController::Init() {
    sdk::AdsSdk::ShouldTrackNetworkState(true);
    sdk::AdsSdk::SetClientSideCallbacks(true);
    // Consent counts as refused until it is given: a missing preference reads as 0, and only 1
    // means agreement. It is passed on before the SDK starts.
    sdk::AdsSdk::SetConsent(engine::PlayerPrefs::GetInt(kAgreeGdpr, 0) == kAgreed);

    // Subscribed before the SDK is started below, so that events raised during its start find
    // their handlers. Init must run once: a second call would add a second set, and one reward
    // event would then reach PayPendingReward twice.
    sdk::AdsEvents& events = sdk::AdsSdk::Events();
    sdkSubscriptions.emplace_back(events.rewardedVideoOpened, [] { Note("rewarded video opened"); });
    sdkSubscriptions.emplace_back(events.rewardedVideoClosed, [] { Note("rewarded video closed"); });
    sdkSubscriptions.emplace_back(events.rewardedVideoAvailabilityChanged, [](const bool& available) {
        Note(fmt::format("rewarded video availability changed: {}", available));
    });
    sdkSubscriptions.emplace_back(events.rewardedVideoStarted, [] { Note("rewarded video started"); });
    sdkSubscriptions.emplace_back(events.rewardedVideoEnded, [] { Note("rewarded video ended"); });
    sdkSubscriptions.emplace_back(events.rewardedVideoRewarded,
                                  [this](const sdk::AdPlacement& placement) { OnRewardedVideoRewarded(placement); });
    sdkSubscriptions.emplace_back(events.rewardedVideoShowFailed, [](const sdk::AdError& error) {
        Note(fmt::format("rewarded video show failed: code {} {}", error.code, error.description));
    });
    sdkSubscriptions.emplace_back(events.rewardedVideoClicked, [](const sdk::AdPlacement& placement) {
        Note(fmt::format("rewarded video clicked: {}", placement.placementName));
    });
    sdkSubscriptions.emplace_back(events.interstitialClosed, [this] { OnInterstitialClosed(); });

    // An unusable key does not stop the start: it is logged and the build's key takes its place,
    // while appKey keeps its value.
    std::string key = appKey;
    if (!IsValidAppKey(key)) {
        engine::Debug::LogError(fmt::format(
            "MediationController: the app key \"{}\" is not nine lowercase hexadecimal characters; using \"{}\"", key,
            BuildAppKey()));
        key = BuildAppKey();
    }
    sdk::AdsSdk::Init(key, {"rewardedvideo", "interstitial", "banner"});
}

bool MediationController::IsLoadInterstitial() { return sdk::AdsSdk::IsInterstitialReady(); }

void MediationController::LoadInterstitial() { sdk::AdsSdk::LoadInterstitial(); }

void MediationController::ShowInterstitial(const std::string& placement) { sdk::AdsSdk::ShowInterstitial(placement); }

bool MediationController::IsLoadRewardedAd() { return sdk::AdsSdk::IsRewardedVideoAvailable(); }

void MediationController::LoadRewardedAd() {}

void MediationController::ShowRewardedAd(const std::string& placement) { sdk::AdsSdk::ShowRewardedVideo(placement); }

// Stays set until the next interstitial closes, which uses it up.
void MediationController::SetInterBackup() { isInterBackup = true; }

void MediationController::OnRewardedVideoRewarded(const sdk::AdPlacement& placement) {
    Note(fmt::format("rewarded video rewarded: {} ({} x{})", placement.placementName, placement.rewardName,
                     placement.rewardAmount));
    PayPendingReward();
}

void MediationController::OnInterstitialClosed() {
    Note("interstitial closed");
    if (isInterBackup) {
        // Cleared before the payout, because the reward may make a new request that sets the flag
        // again; clearing it afterwards would lose that one.
        isInterBackup = false;
        PayPendingReward();
    }
    // The next interstitial is requested at each close, whether or not a reward was due.
    LoadInterstitial();
}

void MediationController::OnImpressionDataReady(const sdk::ImpressionData& impression) {
    Note(fmt::format("impression data ready: {} {}", impression.ToString(), impression.AllData()));
    if (impression.adNetwork.empty()) return;
    // Calls a copy, so the reporter may be replaced while it runs; an empty one is skipped.
    if (const auto reporter = Reporter()) reporter(impression);
}

void MediationController::PayPendingReward() {
    if (!AdManager::Instance) return;
    // Run a copy: the reward may make a new request, which replaces the pending payout.
    if (const auto reward = AdManager::Instance->onGetReward) reward();
}

}  // namespace game
