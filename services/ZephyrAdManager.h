#pragma once
#include <functional>
#include <string>

#include "services/AdEnums.h"

namespace game {

// The entry points through which the game asks for rewarded adverts.
class ZephyrAdManager {
public:
    // Starts the advert layer (AdManager::Init on the instance); once per run, after the consent gate.
    static void Init();
    // A rewarded request (AdManager::ShowAdsReward) that also opens the dialog popup for the
    // failures: the no-advert message (0) for NoVideoNoInterstitialReward, the no-internet
    // message (1) for NoInternet. The reward runs later, inside onRewarded, if at all.
    static RewardAdStatus ShowAdsReward(std::function<void()> onRewarded, const std::string& placement, bool isAutoLog);

    // How the game is saved after every paid advert. The game manager sets it to its SaveData
    // when it is created; until then a paid advert saves nothing.
    static void SetSaveGame(std::function<void()> saveGame);
    // Runs the save hook, if one is set.
    static void SaveGame();
};

}  // namespace game
