#pragma once
#include <string>
#include <string_view>

namespace game {

// The immediate answer to a rewarded-advert request: what the player sees at once.
enum class RewardAdStatus {
    NoInternet = 0,                   // the device has no network; nothing is shown
    ShowVideoReward = 1,              // a rewarded video is being shown
    ShowInterstitialReward = 2,       // no video was ready; an interstitial is shown in its place
    NoVideoNoInterstitialReward = 3,  // neither was ready; nothing is shown
};

inline const char* ToString(RewardAdStatus status) {
    switch (status) {
        case RewardAdStatus::NoInternet: return "NoInternet";
        case RewardAdStatus::ShowVideoReward: return "ShowVideoReward";
        case RewardAdStatus::ShowInterstitialReward: return "ShowInterstitialReward";
        case RewardAdStatus::NoVideoNoInterstitialReward: return "NoVideoNoInterstitialReward";
    }
    return "?";
}

class AdEnums {
public:
    // The advert kind asked of AdManager::ShowAd. Only VIDEO_REWARD and INTERSTITIAL are shown;
    // NO_AD counts as shown at once.
    enum class ShowType { NO_AD = 0, INTERSTITIAL = 1, VIDEO_REWARD = 2, BANNER = 3, INTERSTITIAL_REWARD = 4 };
};

// The placement names of the rewarded offers: each goes to the ad network with the showing and,
// after a paid video, becomes an analytics event of its own.
class AdPlacement {
public:
    static constexpr std::string_view AdsRewardBuff = "AdsRewardBuff";
    static constexpr std::string_view VideoX3GoldEndGame = "video_x3_gold_end_game";
    static constexpr std::string_view VideoBuffDBHand = "Video_Buff_DBHand";
    static constexpr std::string_view VideoRewardEndGame = "video_reward_end_game";
    static constexpr std::string_view VideoUiBuff = "video_ui_buff";
    static constexpr std::string_view VideoGacha = "Video_gacha";
    static constexpr std::string_view VideoRewardRevive = "video_reward_revive";
    static constexpr std::string_view AdsGems = "ads_gems";
    static constexpr std::string_view VideoSellX3 = "Video_Sell_X3";
    static constexpr std::string_view BuyItemVideo = "Buy_Item_Video";
    static constexpr std::string_view VideoBuffAuClick = "Video_Buff_AuClick";
    static constexpr std::string_view VideoBuffX5Click = "Video_Buff_X5Click";
    static constexpr std::string_view AdsRacing = "Ads_Racing";
    static constexpr std::string_view BuyItemShop = "Buy_Item_Shop";
    static constexpr std::string_view SkinVideoShop = "skin_video_shop";
    static constexpr std::string_view VideoRewardChestKey = "video_reward_chest_key";
    static constexpr std::string_view VideoRewardLuckyWheel = "video_reward_lucky_wheel";
    static constexpr std::string_view VideoRewardGiftBox = "video_reward_gift_box";

    // A gym bubble's offer: "ads_bubble_" and the name of the bubble's boost value ("x2Muscle").
    static std::string Bubble(std::string_view typeBuffName) { return "ads_bubble_" + std::string(typeBuffName); }
    // An upgrade's offer: "Ads_Up_" and the upgrade's number (LiftingSpeed 0 ... InComeMoney 4).
    static std::string Upgrade(int typeItemUpgrade) { return "Ads_Up_" + std::to_string(typeItemUpgrade); }
};

}  // namespace game
