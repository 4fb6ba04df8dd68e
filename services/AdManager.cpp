/*
 * Answers a rewarded request at once with a status and pays it later through a callback.
 * ShowAdsReward checks the network, then the video, then the interstitial, records the outcome,
 * stores a payout in onGetReward and starts the advert; the adapter runs that payout afterwards.
 * The payout finds its request by index in the shared list, marks it paid, runs the reward and
 * saves the game. ShowAdsRewardRetry repeats the request over several frames and adds the dialogs.
 * Init has to run first, because it finds the adapter.
 */
#include "services/AdManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "framework/PlayerDataManager.h"
#include "services/Analytics.h"
#include "services/PopupDialogCanvas.h"
#include "services/WaitingCanvas.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

constexpr double kRetryInterval = 0.5;
constexpr double kRetryWindow = 2.0;

void LogNoInternet() {
    Analytics::LogEventByName("Monetize_reward_no_internet");
    Analytics::LogEventByName("Monetize_interstitial_no_internet");
}

void HideWaiting() {
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Hide();
}

void ShowDialog(int id) {
    if (PopupDialogCanvas* dialog = PopupDialogCanvas::Instance()) dialog->Show(id);
}

}  // namespace

IMediationManager* AdManager::Mediation() const { return dynamic_cast<IMediationManager*>(mediation.get()); }

void AdManager::Awake() {
    if (Instance == nullptr) {
        Instance = this;
        engine::Object::DontDestroyOnLoad(gameObject());
    } else if (Instance != this) {
        engine::Object::Destroy(gameObject());
    }
}

// Only the registered instance clears the pointer: a duplicate destroyed by Awake must not
// unregister the one still alive.
void AdManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdManager::Init() {
    engine::Transform* self = transform();
    IMediationManager* adapter =
        self->childCount() > 0 ? self->GetChild(0)->gameObject()->GetComponent<IMediationManager>() : nullptr;
    // Stored before the null check, so an Init that finds no adapter leaves the reference empty
    // and later requests find no advert ready.
    mediation = dynamic_cast<engine::Component*>(adapter);
    engine::Debug::Log("InitAds");
    if (!adapter) {
        engine::Debug::LogError("AdManager.Init: the first child holds no mediation adapter; no adverts this run");
        return;
    }
    adapter->Init();
}

bool AdManager::IsReady() {
    IMediationManager* adapter = Mediation();
    if (!adapter) return false;
    if (adapter->IsLoadRewardedAd()) return true;
    adapter->LoadInterstitial();
    return false;
}

RewardAdStatus AdManager::ShowAdsReward(std::function<void()> OnRewarded, const std::string& placement,
                                        bool isAutoLog) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (isAutoLog) LogNoInternet();
        return Record(placement, RewardAdStatus::NoInternet);
    }
    RewardAdStatus status = RewardAdStatus::ShowVideoReward;
    AdEnums::ShowType kind = AdEnums::ShowType::VIDEO_REWARD;
    if (!IsReady()) {
        if (isAutoLog) Analytics::LogEventByName("Monetize_no_reward");
        IMediationManager* adapter = Mediation();
        if (!adapter || !adapter->IsLoadInterstitial()) {
            if (isAutoLog) {
                Analytics::LogEventByName("Monetize_no_interstitial");
                Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
            }
            return Record(placement, RewardAdStatus::NoVideoNoInterstitialReward);
        }
        adapter->SetInterBackup();
        status = RewardAdStatus::ShowInterstitialReward;
        kind = AdEnums::ShowType::INTERSTITIAL;
    }
    onOpening = nullptr;
    onClosed = nullptr;
    onLeavingApplication = nullptr;
    // The order matters: Payout takes the index of the entry Record has just appended, and
    // onGetReward is in place before ShowAd, so a reward reported during the showing call already
    // finds its payout.
    Record(placement, status);
    onGetReward = Payout(requests.size() - 1, std::move(OnRewarded), kind == AdEnums::ShowType::VIDEO_REWARD);
    ShowAd(placement, kind);
    return status;
}

bool AdManager::IsInterstitialLoaded(AdEnums::ShowType type) {
    IMediationManager* adapter = Mediation();
    switch (type) {
        case AdEnums::ShowType::VIDEO_REWARD:
            if (!adapter) return false;
            if (adapter->IsLoadRewardedAd()) return true;
            adapter->LoadRewardedAd();
            return false;
        case AdEnums::ShowType::INTERSTITIAL:
            if (!adapter) return false;
            if (adapter->IsLoadInterstitial()) return true;
            adapter->LoadInterstitial();
            return false;
        case AdEnums::ShowType::NO_AD:
            // Calls a copy, so the listener may clear or replace onClosed while it is running.
            if (const auto closed = onClosed) closed();
            return true;
        default:
            return false;
    }
}

bool AdManager::ShowAd(const std::string& placement, AdEnums::ShowType type) {
    if (!IsInterstitialLoaded(type)) return false;
    // No null check is needed: for these two kinds IsInterstitialLoaded returns true only when
    // there is an adapter.
    if (type == AdEnums::ShowType::VIDEO_REWARD) Mediation()->ShowRewardedAd(placement);
    if (type == AdEnums::ShowType::INTERSTITIAL) Mediation()->ShowInterstitial(placement);
    return true;
}

RewardAdStatus AdManager::Record(const std::string& placement, RewardAdStatus status) {
    requests.push_back({placement, status});
    return status;
}

std::function<void()> AdManager::Payout(std::size_t index, std::function<void()> onRewarded, bool video) {
    // Keeps the index, not a reference, because a later push_back can move the elements of
    // requests.
    return [this, index, onRewarded = std::move(onRewarded), video] {
        // A repeated or late reward event finds the payout spent and pays nothing.
        if (requests[index].paid || (video && !onRewarded)) return;
        // Set before the callback runs, so a second reward event raised from inside it pays
        // nothing.
        requests[index].paid = true;
        if (video) {
            const std::string placement = requests[index].placement;
            Analytics::LogEventWatchVideo(placement);
            Analytics::LogEventByName(placement);
        }
        // The reward and the save commit as one step: a kill pays all of it or none.
        PlayerDataManager::Group group;
        if (onRewarded) onRewarded();
        ZephyrAdManager::SaveGame();
        requests[index].saved = true;
    };
}

// Both parameters are taken by value because the coroutine is suspended across frames and can
// outlive the caller's arguments.
engine::Routine AdManager::ShowAdsRewardRetry(std::function<void()> onRewarded, std::string placement) {
    // Double clocks: summed float frame times drift across the half-second marks.
    double elapsed = 0.0;
    // Starts above kRetryInterval so the first pass asks at once. Both limits are strict: with
    // frames of 0.25 s it asks at 0.25, 1.0 and 1.75 s, since a wait of exactly 0.5 does not
    // exceed the interval, and it stops once elapsed reaches 2.0.
    double sinceTry = 1.0;
    RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
    do {
        const double frame = engine::Time::deltaTime();
        elapsed += frame;
        sinceTry += frame;
        if (sinceTry > kRetryInterval) {
            sinceTry = 0.0;
            // onRewarded is copied, as a later attempt may need it again. Automatic logging is off
            // so that failed attempts do not each send events; the routine sends them once when it
            // ends without an advert.
            status = Instance ? Instance->ShowAdsReward(onRewarded, placement, false)
                              : RewardAdStatus::NoVideoNoInterstitialReward;
            if (status != RewardAdStatus::NoVideoNoInterstitialReward) {
                HideWaiting();
                if (status == RewardAdStatus::NoInternet) {
                    ShowDialog(PopupDialogCanvas::kNoInternet);
                    LogNoInternet();
                }
                co_return;
            }
        }
        co_await engine::NextFrame();
    } while (elapsed < kRetryWindow);
    HideWaiting();
    ShowDialog(PopupDialogCanvas::kNoAdvert);
    Analytics::LogEventByName("Monetize_no_reward");
    Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
}

}  // namespace game
