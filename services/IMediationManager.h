#pragma once
#include <string>

namespace game {

// What the advert facade asks of the ad network, through the adapter component on the first
// child of the AdManager object.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    virtual void Init() = 0;                // start the SDK
    virtual bool IsLoadInterstitial() = 0;  // an interstitial can be shown
    virtual void LoadInterstitial() = 0;    // ask for an interstitial
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsLoadRewardedAd() = 0;  // a rewarded video is available
    virtual void LoadRewardedAd() = 0;    // ask for a rewarded video
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual void SetInterBackup() = 0;  // the next interstitial stands in for a rewarded video
};

}  // namespace game
