#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/DataMuscleUp.h"
#include "gameplay/TypeBuff.h"
#include "framework/GameTypes.h"
#include "gameplay/TypeMap.h"
#include "screens/UICanvas.h"

namespace game {

class DataUpgrade;
class PlayerDataManager;

// The lobby HUD over the gym and the open world: the weight panel (the weight in use, the next
// weight with its price, bought with money or a video), the muscle count, selling for a video,
// the timed boosts and the gem gift for a video, the buttons to the shops, wheel, upgrades,
// collection and gift, the battle and play buttons, the home and gym buttons, and the height
// display. Which of its elements a new player sees follows the recorded tutorial steps.
class UiMainLobby : public UICanvas {
public:
    // Bound when the HUD starts.
    engine::Ref<engine::Button> btnLuckySpin, btnSkin, btnSetting, btnGift, btnBuy, btnBuyVideo, btnUpgrade, btnBattle,
        btnDoubleHand, btnAutoClick, btnX2Click, btnSellX3, btnGems, btnHome, btnLifting, btnPlay;
    engine::Ref<engine::Button> btnShopGacha;  // bound by the scene
    engine::Ref<engine::Button> btnBxhGlobal;  // opens the global leaderboard
    engine::Ref<engine::Button> btnChestKey;   // opens the key chests with the reward track's prize
    engine::Ref<engine::Button> btnMoreGame;   // opens the cross-promotion panel
    engine::Ref<engine::Button> btnRole, btnHide, btnPush;
    engine::Ref<engine::GameObject> objGate;  // the open world's gate to the gym

    // Written by the player's figure.
    engine::Ref<engine::Text> txtNumberMuscle;  // the unsold muscle
    engine::Ref<engine::Text> txtGetMoney;      // the sale label

    // The weight panel: the weight in use, the next one, the one after.
    engine::Ref<engine::Image> iconItemUse;
    engine::Ref<engine::Text> txtNameItemUse, txtNumberMuscleUpUse;
    engine::Ref<engine::Image> iconItemBuy;
    engine::Ref<engine::Text> txtNameItemBuy, txtNumberCoinBuy, txtNumberMuscleUp;
    engine::Ref<engine::Image> iconItemQueue;
    std::array<engine::Sprite, 2> iconBuy;    // the buy button: [0] affordable, [1] not
    std::array<std::string, 2> materials;     // the price text: [0] affordable, [1] not

    // The height display and the record marker.
    engine::Ref<engine::Text> txtHighScore;
    engine::Ref<engine::Image> imgHighScore;
    engine::Ref<engine::Text> txtHighScoreRecord, txtHighScoreRecord1;
    engine::Ref<engine::Image> imgHighScoreRecord;
    engine::Ref<engine::RectTransform> rectHighScoreRecord;  // fetched from imgHighScoreRecord when the HUD starts
    engine::Ref<engine::GameObject> objHighScore;

    std::vector<engine::Ref<engine::GameObject>> uiActive;        // switched together by ActiveUiLobby
    std::vector<engine::Ref<engine::GameObject>> objTut;          // revealed by the tutorial check
    std::vector<engine::Ref<engine::GameObject>> objTutSell;      // the sell hint
    std::vector<engine::Ref<engine::GameObject>> objUiMapTycoon;  // open-world-only elements
    engine::Ref<engine::GameObject> objTxt;          // the tap prompt, once tutorial step 0 is recorded
    engine::Ref<engine::GameObject> objIconNotify;   // the upgrade notice dot
    engine::Ref<engine::GameObject> objTutHome;      // the hand of tutorial step 15
    engine::Ref<engine::GameObject> tutHandToPlay;   // the hand of tutorial step 11
    engine::Ref<engine::Transform> posSpawn;         // parent of the floating gain texts

    bool isInit = false;             // the gym's first arrangement has run
    bool isTutPlay = false;          // the step-11 hand is showing
    bool isFistOpen = false;         // no gift has ever been taken
    bool isInitItemUpgrade = false;  // the weight panel has been filled once

    void Start() override;
    // The first open fills the weight panel; an open shows the gift button when a gift is due.
    void Show(bool isShown, bool isHideMain) override;
    void ActiveMainLobby() { Show(true, true); }

    // Arranges the HUD for a map.
    void ChangeUiZone(TypeMap typeMap);
    void ActiveUiLobby(bool isActive);
    void ActiveUiMapTycoon(bool isValue);

    // The weight panel for `index`, the highest weight bought; the only writer of the win
    // payout's base GameManager::moneyEndGame.
    void SetShowItem(const DataMuscleUp& dataMuscle, const DataUpgrade* dataUpgrade, PlayerDataManager& dataManager,
                     int index);
    // SetShowItem for the highest weight bought.
    void UpdateUi();
    // The weight-in-use part of the panel: icon, upper-case name and `gain` a lift.
    void ShowItemInUse(const DataMuscleUp::ItemWeight& weight, const std::string& gain);
    // The buy button's look: whether the gym figure can pay the next weight.
    void SetBgBuy();
    // On the gym map, the notice dot shows exactly when the gym figure can pay the cheapest upgrade.
    void SetNotifyUpgrade();

    void TutHandToPlay();
    void ActiveTut(bool value);
    void ShowTutSell(bool isShow);
    void ShowTutBuy();
    void ShowTutUpgrade();
    // Which elements a new player sees, from the recorded tutorial steps.
    void CheckTut();
    void SetHighScoreTarget();
    // Whether a gift is due; stamps the gift time when it is due by age.
    bool IsShowGift();

    // Button handlers.
    void OnClickBtnSpin();
    void OnClickShopSkin();
    void OnClickBtnSetting();
    void OnClickBtnGift();
    void OnClickBuy();
    void OnClickBuyVideo();
    void OnClickBattle();
    void OnClickUpgrade();
    void OnClickDoubleHand();
    void OnClickAutoClick();
    void OnClickX3Click();
    void OnClickSellX5();
    void OnClickGem();
    void OnClickHome();
    void OnClickLifting();
    void OnClickPlayLobby();
    void OnClickBxhGlobal();
    void OnClickChestKey();
    void OnClickMoreGame();
    // Operations for the scene's own bindings.
    void OnClickShopGacha();
    void OnClickTab();
    void OnClickButtonClose();
    void OnClickBtnPlay();
    void ShowTutOut();
    void ShowAniHide();

    void OnRewardGift();
    // A random cosmetic the gift can give: not owned and not kept for the wheel; -1 for none.
    int GetIdSkin();
    int GetIdHat();

private:
    void Bind(const engine::Ref<engine::Button>& button, void (UiMainLobby::*handler)());
    // Asks for a rewarded video; `reward` runs on this HUD once it pays.
    void AskVideo(const std::string& placement, void (UiMainLobby::*reward)());
    void RewardBuyVideo();
    void RewardDoubleHand();
    void RewardAutoClick();
    void RewardX3Click();
    void RewardSellX5();
    void RewardGem();
    void RewardBoost(const engine::Ref<engine::Button>& button, TypeBuff kind);
    // With the last weight bought nothing is left to buy: both buy buttons and the next weights'
    // frames stay hidden.
    bool IsLastWeightBought() const;
    void HideBuyParts();
    bool GiveGiftItem(PlayerDataManager& data);
    int DrawGiftId(TypeEquipment kind);
};

}  // namespace game
