/*
 * Presents one reward and settles it. Init keeps a copy of the reward and sets the icon and
 * buttons, ActiveReward reveals the group, and the buttons wired in Start lead to closing or to a
 * rewarded video. OnRewardedVideo pays out from the kept copy and moves the track on; closing may
 * move it on without paying.
 */
#include "screens/PopupRewardEndGame.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/DataTextureSkin.h"
#include "screens/RemoteValue.h"
#include "screens/UiSwitch.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

// The same saved ownership the shop writes when it unlocks a cosmetic.
bool PopupRewardEndGame::IsOwned(const RewardEndGame& reward) {
    return PlayerDataManager::Instance && PlayerDataManager::Instance->GetUnlockSkin(reward.Type, reward.Id);
}

void PopupRewardEndGame::SetupNextReward() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (!data) return;
    PlayerDataManager::Group group;
    data->SetProcessReceiveRewardEndGame(0);
    // The index may pass the last reward; RewardTrackDisplay::Count sets it back to 0 when it next
    // reads it.
    data->SetCurrentIndexRewardEndGame(data->GetCurrentIndexRewardEndGame() + 1);
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
    _reward = reward;
    UiSwitch::SetActive(objParentRewards, false);
    UiSwitch::SetShown(txtCoinReplace, false);
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (imgIcon && data) {
        if (IsOwned(reward)) {
            if (data->DataTexture) imgIcon->sprite.name = data->DataTexture->IconCoin;
            if (txtCoinReplace) txtCoinReplace->text = fmt::format("+{}", reward.NumberCoinReplace);
            UiSwitch::SetShown(txtCoinReplace, true);
        } else if (data->DataTextureSkin) {
            imgIcon->sprite = data->DataTextureSkin->GetIcon(reward.Type, reward.Id);
        }
        imgIcon->SetNativeSize();
    }
    const bool offer = type == TypeDialogReward::END_GAME;
    UiSwitch::SetShown(btnClaim, !offer);
    UiSwitch::SetShown(btnVideo, offer);
    UiSwitch::SetShown(btnClose, offer);
    // Claiming a notice pays no gold, so the amount shown above for an owned item is hidden again.
    if (!offer) UiSwitch::SetShown(txtCoinReplace, false);
}

void PopupRewardEndGame::ActiveReward() {
    UiSwitch::SetActive(objParentRewards, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

void PopupRewardEndGame::Start() {
    if (btnClose) btnClose->onClick.AddListener([this] { OnClickBtnClose(); });
    if (btnVideo) btnVideo->onClick.AddListener([this] { OnClickBtnVideo(); });
    if (btnClaim) btnClaim->onClick.AddListener([this] { OnClickBtnClose(); });
}

void PopupRewardEndGame::OnClickBtnClose() {
    // With the default of true, closing gives up the reward and the track moves to the next one;
    // with false the index stays, and the same reward can be earned again.
    if (remote_value::GetBool("next_reward_end_game_user_lose_it", true)) SetupNextReward();
    OnBackPressed();
    PlayButtonSound();
}

void PopupRewardEndGame::OnClickBtnVideo() {
    // The callback may come after the popup is gone, so it holds a Ref and tests it instead of
    // capturing `this`.
    engine::Ref<PopupRewardEndGame> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardedVideo();
        },
        kPlacement, true);
    PlayButtonSound();
}

void PopupRewardEndGame::OnRewardedVideo() {
    if (!IsShow() || !gameObject()->activeInHierarchy()) {
        engine::Debug::LogWarning("PopupRewardEndGame: a payment after the popup closed gives nothing");
        return;
    }
    PlayerDataManager* data = PlayerDataManager::Instance;
    GameManager* manager = GameManager::Instance;
    {
        PlayerDataManager::Group group;
        // Ownership is read at payout, not remembered from Init, so an item gained in the meantime
        // pays gold instead of being unlocked a second time.
        if (IsOwned(_reward)) {
            if (manager) manager->Profile.AddGold(_reward.NumberCoinReplace, "reward_end_game");
        } else if (data) {
            data->SetUnlockSkin(_reward.Type, _reward.Id);
            data->SetIdEquipSkin(_reward.Type, _reward.Id);
        }
        // The gems come on top, whether the item was new or already owned.
        if (manager) manager->Profile.AddGem(kVideoGems, "reward_end_game");
        SetupNextReward();
    }
    OnBackPressed();
}

}  // namespace game
