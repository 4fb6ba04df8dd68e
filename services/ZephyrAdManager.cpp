/*
 * Forwards advert requests to the AdManager instance, turns two of the failure results into dialog
 * messages and holds the hook that saves the game.
 */
#include "services/ZephyrAdManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "services/AdManager.h"
#include "services/PopupDialogCanvas.h"

namespace game {
namespace {
// The hook is built on first use, so it exists however early SetSaveGame is called.
std::function<void()>& SaveHook() {
    static std::function<void()> hook;
    return hook;
}

void ShowDialog(int id) {
    if (PopupDialogCanvas* dialog = PopupDialogCanvas::Instance()) dialog->Show(id);
}
}  // namespace

void ZephyrAdManager::Init() {
    if (!AdManager::Instance) {
        engine::Debug::LogError("ZephyrAdManager.Init: no AdManager is loaded");
        return;
    }
    AdManager::Instance->Init();
}

RewardAdStatus ZephyrAdManager::ShowAdsReward(std::function<void()> onRewarded, const std::string& placement,
                                              bool isAutoLog) {
    // This value stands when no AdManager is loaded, so the player then gets the no-advert message
    // as well.
    RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
    if (AdManager::Instance)
        status = AdManager::Instance->ShowAdsReward(std::move(onRewarded), placement, isAutoLog);
    else
        engine::Debug::LogError("ZephyrAdManager.ShowAdsReward: no AdManager is loaded");
    if (status == RewardAdStatus::NoVideoNoInterstitialReward) ShowDialog(PopupDialogCanvas::kNoAdvert);
    if (status == RewardAdStatus::NoInternet) ShowDialog(PopupDialogCanvas::kNoInternet);
    return status;
}

void ZephyrAdManager::SetSaveGame(std::function<void()> saveGame) { SaveHook() = std::move(saveGame); }

void ZephyrAdManager::SaveGame() {
    // Calls a copy, so a hook that itself calls SetSaveGame does not replace the function while it
    // runs.
    if (const auto hook = SaveHook()) hook();
}

}  // namespace game
