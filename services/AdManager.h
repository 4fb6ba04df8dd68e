#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "services/AdEnums.h"
#include "services/IMediationManager.h"

namespace game {

// The rewarded-advert request behind ZephyrAdManager: asks the adapter what is ready, shows a
// rewarded video or an interstitial in its place, and pays the one pending payout when the
// adapter reports the reward (or the substitute's close). Kept across scene loads; one per run.
class AdManager : public engine::Component {
public:
    static inline AdManager* Instance = nullptr;  // the live instance

    // One rewarded request of this run, for the dump and tests.
    struct Request {
        std::string placement;
        RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
        bool paid = false;   // its payout has run the caller's reward
        bool saved = false;  // the game was saved after that
    };

    // The pending payout, run by the adapter when the network reports a reward; replaced by the
    // next request that shows an advert. It pays at most once.
    std::function<void()> onGetReward;
    // Listener slots; each rewarded request clears the first three; a NO_AD showing runs onClosed.
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailedToLoad;

    // The adapter on the object's first child, taken by Init; null before.
    IMediationManager* Mediation() const;

    // Registers this instance and keeps its object across scene loads; a second copy destroys itself.
    void Awake() override;
    void OnDestroy() override;

    // Takes the adapter, logs "InitAds" and starts it.
    void Init();
    // A rewarded video is ready; when it is not, asks for an interstitial to stand in later.
    bool IsReady();
    // The request itself, without dialogs: the status says what the player sees now; OnRewarded
    // runs later, if at all, once the advert has paid.
    RewardAdStatus ShowAdsReward(std::function<void()> OnRewarded, const std::string& placement, bool isAutoLog);
    bool IsInterstitialLoaded(AdEnums::ShowType type);
    bool ShowAd(const std::string& placement, AdEnums::ShowType type);

    // The retry routine of the lucky wheel and the gift box, started on the caller's own component
    // after it has shown the waiting overlay: asks at once and then every half second while no
    // advert is ready, for at most two seconds, then shows the matching dialog.
    static engine::Routine ShowAdsRewardRetry(std::function<void()> onRewarded, std::string placement);

    const std::vector<Request>& Requests() const { return requests; }

private:
    RewardAdStatus Record(const std::string& placement, RewardAdStatus status);
    // Builds the payout of request `index`: the video payout sends the two analytics events first.
    std::function<void()> Payout(std::size_t index, std::function<void()> onRewarded, bool video);

    engine::Ref<engine::Component> mediation;
    std::vector<Request> requests;
};

}  // namespace game
