#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/ads/AdsSubscription.h"
#include "sdk/ads/ImpressionData.h"
#include "services/IMediationManager.h"

namespace sdk {
struct AdError;
struct AdPlacement;
}  // namespace sdk

namespace game {

// The adapter between the advert facade and the ad-mediation SDK: starts the SDK with the
// application key, the player's consent and the ad units, answers readiness questions, shows
// adverts with a placement, and passes the SDK's reward and close events to the pending payout.
// Sits on the first child of the AdManager object.
class MediationController : public engine::Component, public IMediationManager {
public:
    using RevenueReporter = std::function<void(const sdk::ImpressionData&)>;

    // An interstitial stands in for a rewarded video and its close has not been seen yet.
    bool isInterBackup = false;
    // The SDK application key, nine lowercase hexadecimal characters: the build setting
    // GYM_ADS_APP_KEY (CMake cache) unless a scene sets another.
    std::string appKey = BuildAppKey();

    static std::string BuildAppKey();
    static bool IsValidAppKey(std::string_view key);
    // Where each impression that names an ad network goes; the ad-revenue reporter sets it.
    static void SetRevenueReporter(RevenueReporter reporter);

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void Init() override;
    bool IsLoadInterstitial() override;
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;
    bool IsLoadRewardedAd() override;
    void LoadRewardedAd() override;  // nothing: the SDK keeps a rewarded video loaded by itself
    void ShowRewardedAd(const std::string& placement) override;
    void SetInterBackup() override;

private:
    void OnRewardedVideoRewarded(const sdk::AdPlacement& placement);
    void OnInterstitialClosed();
    void OnImpressionDataReady(const sdk::ImpressionData& impression);
    static void PayPendingReward();

    std::vector<sdk::AdsSubscription> enabledSubscriptions;  // while enabled
    std::vector<sdk::AdsSubscription> sdkSubscriptions;      // from Init on
};

}  // namespace game
