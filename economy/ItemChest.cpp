/*
 * Runs one chest from closed to opened. Init resets its look and remembers the screen and the
 * prize; a click then spends one key and pays either random gold or that prize. No open flag is
 * kept: hiding the chest button is what marks a chest as open. The chests share the screen's
 * IsOpenPrize, which turns later openings into gold once the prize has been given.
 */
#include "economy/ItemChest.h"

#include <fmt/format.h>

#include "economy/PopupChestKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/Helper.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/DataTextureSkin.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/UiSwitch.h"
#include "services/PopupDialogCanvas.h"

namespace game {
namespace {

void AddGold(int amount) {
    if (GameManager* manager = GameManager::Instance) manager->Profile.AddGold(amount, PopupChestKey::kPlacement);
}

}  // namespace

void ItemChest::Start() { UiSwitch::Bind(btnChest, this, &ItemChest::OnClickBtnChest); }

void ItemChest::Init(PopupChestKey* screen, const RewardEndGame& reward) {
    popupChestKey = screen;
    _reward = reward;
    UiSwitch::SetShown(btnChest, true);
    UiSwitch::SetActive(objRewardCoin, false);
    UiSwitch::SetShown(txtAmountCoin, false);
    UiSwitch::SetShown(imgIconReward, false);
    // The flag belongs to the screen, so setting up one chest clears it for the others too. Run
    // Init on them before the first is opened, or the prize can be given again.
    if (screen) screen->IsOpenPrize = false;
}

// Reads the button's own active flag, so a hidden parent does not count as open. Without a button
// the chest reads as closed.
bool ItemChest::IsOpen() const { return btnChest && !btnChest->gameObject()->activeSelf(); }

// The payout and the key it costs are stored in one step.
void ItemChest::OnClickBtnChest() {
    GameManager* manager = GameManager::Instance;
    PopupChestKey* screen = popupChestKey.get();
    if (!manager || !screen) return;
    // Without a key the chest stays closed and nothing is paid or taken.
    if (manager->Profile.GetKey() <= 0) {
        if (PopupDialogCanvas* dialog = PopupDialogCanvas::Instance()) dialog->Show(PopupDialogCanvas::kNoAdvert);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    // Hidden before the payout, so IsOpen is already true when SetLayoutKey runs.
    UiSwitch::SetShown(btnChest, false);
    {
        PlayerDataManager::Group group;
        // With NumberWatchVideo at 0 the chest gives gold. At 1 the first chest opened gives the
        // prize and the following ones give gold.
        if (screen->NumberWatchVideo <= 0 || screen->IsOpenPrize)
            GiveGold();
        else
            GivePrize();
        manager->Profile.AddKey(-1, PopupChestKey::kPlacement);
    }
    screen->SetLayoutKey();
}

void ItemChest::GiveGold() {
    const int gold = Helper::GetRandomGoldReward();
    UiSwitch::SetActive(objRewardCoin, true);
    ShowGold(gold);
    UiSwitch::SetShown(imgIconReward, false);
    AddGold(gold);
}

// The prize, or its replacement gold when owned; either way the reward track moves on past it.
void ItemChest::GivePrize() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    // popupChestKey is used unchecked because the click handler has already returned if it was
    // null.
    popupChestKey->IsOpenPrize = true;
    UiSwitch::SetActive(objRewardCoin, false);
    // Ownership must be asked before SetUnlockSkin below, which would otherwise make a new prize
    // look like a duplicate.
    if (PopupRewardEndGame::IsOwned(_reward)) {
        if (imgIconReward && data && data->DataTexture) imgIconReward->sprite.name = data->DataTexture->IconCoin;
        ShowGold(_reward.NumberCoinReplace);
        AddGold(_reward.NumberCoinReplace);
    } else {
        UiSwitch::SetShown(txtAmountCoin, false);
        if (imgIconReward && data && data->DataTextureSkin) imgIconReward->sprite = data->DataTextureSkin->GetIcon(_reward.Type, _reward.Id);
        if (data) data->SetUnlockSkin(_reward.Type, _reward.Id);
    }
    UiSwitch::SetShown(imgIconReward, true);
    // Comes after the sprite is chosen, since the size is taken from the sprite shown at that
    // moment.
    if (imgIconReward) imgIconReward->SetNativeSize();
    if (data) data->SetCurrentIndexRewardEndGame(data->GetCurrentIndexRewardEndGame() + 1);
}

void ItemChest::ShowGold(int amount) {
    UiSwitch::SetText(txtAmountCoin, fmt::format("+{}", amount));
    UiSwitch::SetShown(txtAmountCoin, true);
}

}  // namespace game
