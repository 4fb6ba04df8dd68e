/*
 * Runs one opening of the key-chest screen. Init stores the prize, clears the advert count and
 * hands the prize to the chests, then SetLayoutKey draws the key slots and buttons from the key
 * count in the player's profile. An advert pays later through a callback into OnRewardVideo, which
 * adds to that same profile count. The two closing buttons differ only in what they do to it.
 */
#include "economy/PopupChestKey.h"

#include "economy/ItemChest.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/DataTextureSkin.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "services/AdManager.h"
#include "services/PopupDialogCanvas.h"

namespace game {
namespace {

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

int Keys() { return GameManager::Instance ? GameManager::Instance->Profile.GetKey() : 0; }

void ShowDialog(int id) {
    if (PopupDialogCanvas* dialog = PopupDialogCanvas::Instance()) dialog->Show(id);
}

}  // namespace

void PopupChestKey::Start() {
    UiSwitch::Bind(btnVideo, this, &PopupChestKey::OnClickBtnVideo);
    UiSwitch::Bind(btnClose, this, &PopupChestKey::OnClickBtnClose);
    UiSwitch::Bind(btnDone, this, &PopupChestKey::OnClickBtnDone);
}

void PopupChestKey::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Tested after the base call, so the lobby is brought back only if the screen is then not
    // shown.
    if (isShow) return;
    if (UiController* screens = GameManager::Screens(); screens && screens->UiMainLobby) screens->UiMainLobby->ActiveMainLobby();
}

void PopupChestKey::Init(const RewardEndGame& prize) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    IsOpenPrize = false;
    UiSwitch::SetShown(btnDone, false);
    reward = prize;
    NumberWatchVideo = 0;
    UiSwitch::SetShown(btnVideo, false);
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (imgIconReward && data) {
        // Ownership is decided first, as an owned prize pays gold and so shows the coin instead of
        // its own icon.
        if (PopupRewardEndGame::IsOwned(reward)) {
            if (data->DataTexture) imgIconReward->sprite.name = data->DataTexture->IconCoin;
        } else if (data->DataTextureSkin) {
            imgIconReward->sprite = data->DataTextureSkin->GetIcon(reward.Type, reward.Id);
        }
        imgIconReward->SetNativeSize();
    }
    for (const auto& chest : listChest)
        if (chest) chest->Init(this, reward);
    SetLayoutKey();
}

void PopupChestKey::SetLayoutKey() {
    for (const auto& key : listObjKeys) UiSwitch::SetActive(key, false);
    const int keys = Keys();
    if (keys <= 0) UiSwitch::SetShown(btnVideo, true);
    // Bounded by the keys and by the slots: five keys with three slots light three, and no keys
    // light none.
    for (int i = 0; i < keys && i < static_cast<int>(listObjKeys.size()); ++i) UiSwitch::SetActive(listObjKeys[static_cast<std::size_t>(i)], true);
    // Comes after the no-keys case so that it overrides it: from the second advert on, Done takes
    // the advert button's place even with no keys left.
    if (NumberWatchVideo > 1) {
        UiSwitch::SetShown(btnDone, true);
        UiSwitch::SetShown(btnVideo, false);
    }
}

void PopupChestKey::OnClickBtnVideo() {
    // The callback may run after the screen is gone, so it holds a Ref and checks it instead of
    // capturing `this`.
    engine::Ref<PopupChestKey> self(this);
    const RewardAdStatus status = AdManager::Instance ? AdManager::Instance->ShowAdsReward(
                                                            [self] {
                                                                if (PopupChestKey* screen = self.get()) screen->OnRewardVideo();
                                                            },
                                                            kPlacement, true)
                                                      : RewardAdStatus::NoVideoNoInterstitialReward;
    if (status == RewardAdStatus::NoVideoNoInterstitialReward) ShowDialog(PopupDialogCanvas::kNoAdvert);
    if (status == RewardAdStatus::NoInternet) ShowDialog(PopupDialogCanvas::kNoInternet);
    ButtonSound();
}

void PopupChestKey::OnRewardVideo() {
    // An advert can finish after the player has left; paying then would add keys to a screen that
    // is no longer open.
    if (!isShow || !gameObject()->activeInHierarchy()) {
        engine::Debug::LogWarning("PopupChestKey: an advert paid after the screen closed gives no keys");
        return;
    }
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddKey(kKeysPerVideo, kPlacement);
    // Lights the slots directly without SetLayoutKey, so after a second advert Done appears only
    // at the next SetLayoutKey call.
    for (const auto& key : listObjKeys) UiSwitch::SetActive(key, true);
    ++NumberWatchVideo;
    UiSwitch::SetShown(btnVideo, false);
}

void PopupChestKey::OnClickBtnClose() {
    // Adds the negated count, -2 for two keys held, which is how the remaining keys are forfeited.
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddKey(-manager->Profile.GetKey(), kPlacement);
    OnBackPressed();
    ButtonSound();
}

void PopupChestKey::OnClickBtnDone() {
    OnBackPressed();
    ButtonSound();
}

}  // namespace game
