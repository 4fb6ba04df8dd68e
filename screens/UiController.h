#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "framework/GameTypes.h"
#include "screens/RewardEndGame.h"

namespace engine {
class Canvas;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class AiMove;
class ItemGacha;
class LuckyWheel;
class MoreGamePanel;
class NpcGacha;
class PopupBuff;
class UiBubbleReward;
class UiCooldown;
class Tutorial;
class UICanvas;
class UISetting;
class UiMainLobby;
class UiMatching;
class UiLose;
class PopupChestKey;
class PopupRewardEndGame;
class ShopCharacter;
class UiTop;
class UiUpgrade;
class UiWin;

// The screen registry of the master scene: a reference to every screen, HUD, panel and popup,
// and one operation per panel. There is no navigation stack: each operation acts on its own panel.
// Showing a screen means Show(true, true) for a UICanvas and activating its object otherwise.
// Panels without a class of their own yet are held by their objects.
class UiController : public engine::Component {
public:
    engine::Ref<game::UiMainLobby> UiMainLobby;
    engine::Ref<game::UiLose> UiLose;
    engine::Ref<game::UiWin> UiWin;
    engine::Ref<game::ShopCharacter> ShopCharacter;
    engine::Ref<game::UiTop> UiTop;
    engine::Ref<game::UiUpgrade> UiUpgrade;
    engine::Ref<engine::GameObject> UiRacing;
    engine::Ref<engine::GameObject> UiBattleTime;
    engine::Ref<engine::GameObject> UiShowBuff;
    engine::Ref<engine::GameObject> uigacha;
    engine::Ref<engine::GameObject> uiGachapon;
    engine::Ref<engine::GameObject> shopGachaCharacter;
    engine::Ref<engine::GameObject> popupInfoPk;
    engine::Ref<engine::GameObject> uiNotifyPk;
    engine::Ref<engine::GameObject> notifyStatusPk;
    engine::Ref<engine::GameObject> fakeMatching;
    engine::Ref<game::UiMatching> uiMatching;  // the matching screen's search view; the race reads its bot count
    engine::Ref<engine::GameObject> bxhEndGame;
    engine::Ref<engine::GameObject> bxhGlobal;
    engine::Ref<game::PopupRewardEndGame> PopupRewardEndGame;
    engine::Ref<game::PopupChestKey> PopupChestKey;
    engine::Ref<game::LuckyWheel> LuckyWheel;
    engine::Ref<game::UISetting> UISetting;  // the settings panel
    engine::Ref<game::MoreGamePanel> MoreGamePanel;  // the cross-promotion panel
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> PopupBuff;
    std::vector<engine::Ref<engine::GameObject>> BuffClick;  // by offer index: 0 double hand, 3 double luck
    std::vector<engine::Ref<engine::GameObject>> booster;
    std::vector<engine::Ref<engine::ParticleSystem>> fxPhao;
    std::vector<engine::Ref<UiCooldown>> uiCooldown;  // 0 +5 speed, 1 double hand, 2 auto click, 3 x2 click, 4 five-click
    engine::Ref<game::Tutorial> tutorial;
    engine::Ref<engine::GameObject> joystickControl;
    engine::Ref<game::PopupBuff> popX2Luck;
    engine::Ref<engine::Canvas> joystick;  // its sorting order follows SetLayer
    engine::Ref<engine::GameObject> objImage;  // shown only while that sorting order is 0
    std::vector<engine::Ref<UiBubbleReward>> uiBubbleRewards;  // bubble i carries TypeBuff i
    engine::Ref<engine::GameObject> objBubbleReward;
    engine::Ref<engine::GameObject> objAds;  // video mark on the double-hand offer's accept button
    engine::Ref<engine::Image> imgAccept;
    std::array<engine::Sprite, 2> spriteAccepts;  // [0] free accept, [1] accept for a video
    bool isTutUpgrade = false;  // tutorial step 4 is recorded

    // Once, on the game manager's first frame: also pays a wheel prize a killed game left unpaid.
    void Init();
    void OpenUiWin(int gold);
    void OpenUiLose();
    void SetLayer(int sortLayer);
    void OpenShopCharacter();
    // Ignored while the reward popup is shown.
    void OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
    void OpenPopupChestKey(const RewardEndGame& reward);
    void OpenLuckyWheel();
    void OpenMoreGamePanel();
    void OpenLoading(bool isLoading);
    void OpenLoadingTime(float time);
    // Loading panel on for `time` seconds.
    engine::Routine LoadingTime(float time);
    void OpenUiUpgrade(bool isShow);
    void OpenUiRacing(bool isShow);
    void OpenUiBattleTime(float time, bool isBattle);
    // Opens or closes the boost-offer popup on panel `index` (negative: hides only).
    void OpenPopUp(bool isShow, int index);
    void OpenBooster(int index);
    // Shown again when already up, so that each showing draws afresh.
    void OpenFakeMatching(bool isShow);
    void OpenBxhEndGame(bool isShow);
    void OpenBxhGlobal(bool isShow);
    void OpenFxPhao();
    void OpenIconCooldown(int index);
    void UnloadCooldown();
    void OpenUiShowBuff(bool isShow);
    void ShowUiGacha(bool isShow, NpcGacha* npcGacha);
    void ShowNotifyPk(const std::string& content);
    void OpenGacha(TypeEquipment typeEquipment, bool isVideo, const ItemGacha& item);
    // Ignored while the gacha popup or the collection screen is shown.
    void OpenShowUiPk(const std::string& player, const std::string& cp, AiMove* ai);
    void TutPump();
    void TutGrow();
    void TutSell();
    void OpenPopupLuck(bool isShow, bool isPet, const std::string& content);
    void OpenShowUiShopGacha(bool isShow);
    void UnPopup();
    void ShowBubble(int index, bool isShow);
    void UnBubble();
};

}  // namespace game
