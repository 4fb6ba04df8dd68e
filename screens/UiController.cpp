/*
 * Turns the screens, panels and popups of the master scene on and off and hands them the data they
 * are to show. The helpers at the top log and skip a reference that is not set, so an operation
 * with several steps carries on with the rest. Screens built on UICanvas are shown through Show,
 * plain objects through SetActive; where a panel is held as a bare object, its component is looked
 * up at the moment of use. Init has to run first, since it reads the stored tutorial progress that
 * OpenUiUpgrade relies on.
 */
#include "screens/UiController.h"

#include <string_view>

#include "battles/NotifyStatusPk.h"
#include "battles/UiBattleTime.h"
#include "battles/UiRacing.h"
#include "battles/UiShowBuff.h"
#include "economy/LuckyWheel.h"
#include "economy/PopupChestKey.h"
#include "economy/ShopCharacter.h"
#include "economy/ShopGachaCharacter.h"
#include "economy/UiGacha.h"
#include "economy/UiGachapon.h"
#include "economy/UiUpgrade.h"
#include "engine/core/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "gameplay/PopupBuff.h"
#include "gameplay/UiBubbleReward.h"
#include "gameplay/UiCooldown.h"
#include "screens/Tutorial.h"
#include "screens/TutorialStep.h"
#include "screens/PopupRewardEndGame.h"
#include "screens/UICanvas.h"
#include "screens/UiLose.h"
#include "screens/UiWin.h"
#include "services/MoreGamePanel.h"

namespace game {
namespace {

// Index into BuffClick; for this offer OpenPopUp also picks the free or the video look of the
// accept button.
constexpr int kOfferDoubleHand = 0;
constexpr int kOfferDoubleLuck = 3;

// A panel the scene did not provide is logged and skipped, so that one missing reference does not
// stop the rest of an operation.
bool Present(const void* target, std::string_view what) {
    if (target) return true;
    engine::Debug::LogWarning(std::string("UiController: no ") + std::string(what));
    return false;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool value, std::string_view what) {
    if (Present(object.get(), what)) object->SetActive(value);
}

void ShowScreen(const engine::Ref<UICanvas>& screen, bool value, std::string_view what) {
    if (Present(screen.get(), what)) screen->Show(value, true);
}

// The result is null both for an index outside the list, which is logged, and for an unset entry,
// which is not, so callers test it before use. With five entries, 0 to 4 are looked up, while -1
// and 5 give null.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index, std::string_view what) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Debug::LogWarning(std::string("UiController: no ") + std::string(what) + " " + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

void PlaySound(SoundManager::GameSound sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlayFxSound(sound);
}

}  // namespace

void UiController::Init() {
    if (PlayerDataManager* data = PlayerDataManager::Instance; data && ShopCharacter)
        ShopCharacter->Configure(*data, data->DataTextureSkin);
    // Kept so that OpenUiUpgrade knows whether it still has to record the step; without it, a
    // player who is past the step would have it recorded again.
    isTutUpgrade = tutorial_step::IsDone(tutorial_step::kUpgrade);
    if (ShopGachaCharacter* collection = shopGachaCharacter ? shopGachaCharacter->GetComponent<ShopGachaCharacter>() : nullptr)
        collection->InitConfig();
    LuckyWheel::PayStoredPrize();
}

void UiController::OpenUiWin(int gold) {
    ShowScreen(UiWin, true, "UiWin");
    if (UiWin) UiWin->Init(gold);
}

void UiController::OpenUiLose() { ShowScreen(UiLose, true, "UiLose"); }

void UiController::SetLayer(int sortLayer) {
    // SetLayer(2) puts the joystick canvas at order 2 and hides the image; SetLayer(0) brings the
    // image back.
    if (Present(joystick.get(), "joystick")) joystick->sortingOrder = sortLayer;
    SetActive(objImage, sortLayer == 0, "objImage");
}

void UiController::OpenShopCharacter() { ShowScreen(ShopCharacter, true, "ShopCharacter"); }

void UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
    // The reward on display stays: a second one is dropped, not queued, so its caller gets no
    // popup for it.
    if (PopupRewardEndGame && PopupRewardEndGame->IsShow()) return;
    ShowScreen(PopupRewardEndGame, true, "PopupRewardEndGame");
    if (PopupRewardEndGame) PopupRewardEndGame->Init(reward, type);
}

void UiController::OpenPopupChestKey(const RewardEndGame& reward) {
    ShowScreen(PopupChestKey, true, "PopupChestKey");
    if (PopupChestKey) PopupChestKey->Init(reward);
}

void UiController::OpenLuckyWheel() { ShowScreen(LuckyWheel, true, "LuckyWheel"); }

void UiController::OpenMoreGamePanel() { ShowScreen(MoreGamePanel, true, "MoreGamePanel"); }

void UiController::OpenLoading(bool isLoading) { SetActive(Loading, isLoading, "Loading"); }

void UiController::OpenLoadingTime(float time) { StartCoroutine(LoadingTime(time)); }

// OpenLoadingTime starts this as a coroutine. The co_await suspends it between the two switches,
// so the game keeps running while the panel is up.
engine::Routine UiController::LoadingTime(float time) {
    OpenLoading(true);
    co_await Yielders::Get(time);
    OpenLoading(false);
}

void UiController::OpenUiUpgrade(bool isShow) {
    // The first call records the step and stops the hint, whether it shows or hides the panel.
    // Later calls only switch the panel.
    if (!isTutUpgrade) {
        isTutUpgrade = true;
        if (PlayerDataManager::Instance) PlayerDataManager::Instance->SetIdTutLifting(tutorial_step::kUpgrade, 1);
        if (Present(tutorial.get(), "tutorial")) tutorial->StopTutUpgrade();
    }
    if (Present(UiUpgrade.get(), "UiUpgrade")) UiUpgrade->gameObject()->SetActive(isShow);
}

// Only a showing sets the start line up: the offer it makes must not come back when the HUD hides.
void UiController::OpenUiRacing(bool isShow) {
    SetActive(UiRacing, isShow, "UiRacing");
    if (!isShow) return;
    if (game::UiRacing* hud = game::UiRacing::Find()) hud->Init();
}

void UiController::OpenUiBattleTime(float time, bool isBattle) {
    if (game::UiBattleTime* clock = game::UiBattleTime::Find()) clock->SetBattleTime(time, isBattle);
    SetActive(UiBattleTime, true, "UiBattleTime");
}

// Closes all offer panels before it opens the one at `index`, so a former offer does not stay up
// beside the new one. An index past the end leaves them all closed.
void UiController::OpenPopUp(bool isShow, int index) {
    if (isShow) PlaySound(SoundManager::GameSound::PopUp);
    SetActive(PopupBuff, isShow, "PopupBuff");
    for (const auto& panel : BuffClick)
        if (panel) panel->SetActive(false);
    if (index == kOfferDoubleHand) {
        // The offer is free until kFreeDoubleHand is recorded. From then on forVideo is true, the
        // video mark shows and the button takes spriteAccepts[1].
        const bool forVideo = tutorial_step::IsDone(tutorial_step::kFreeDoubleHand);
        SetActive(objAds, forVideo, "objAds");
        if (Present(imgAccept.get(), "imgAccept")) imgAccept->sprite = spriteAccepts[forVideo ? 1 : 0];
    }
    // Without this, -1 would pass the size test below and be cast to a huge subscript.
    if (index < 0) return;
    if (index < static_cast<int>(BuffClick.size())) SetActive(BuffClick[static_cast<std::size_t>(index)], true, "BuffClick");
}

void UiController::OpenBooster(int index) {
    PlaySound(SoundManager::GameSound::PopUp);
    for (const auto& panel : booster)
        if (panel) panel->SetActive(false);
    // The other panels are closed by now, so an index outside the list ends with no booster panel
    // open.
    if (engine::GameObject* panel = At(booster, index, "booster")) panel->SetActive(true);
}

// Every showing starts a new search, also on a screen that is still up: it draws when enabled.
void UiController::OpenFakeMatching(bool isShow) {
    // Activating an object that is already active does not enable it again, so it is switched off
    // first.
    if (isShow && fakeMatching && fakeMatching->activeSelf()) fakeMatching->SetActive(false);
    SetActive(fakeMatching, isShow, "fakeMatching");
}

void UiController::OpenBxhEndGame(bool isShow) { SetActive(bxhEndGame, isShow, "bxhEndGame"); }

void UiController::OpenBxhGlobal(bool isShow) { SetActive(bxhGlobal, isShow, "bxhGlobal"); }

void UiController::OpenFxPhao() {
    for (const auto& fx : fxPhao)
        if (fx) fx->Play();
    PlaySound(SoundManager::GameSound::PhaoHoa);
}

void UiController::OpenIconCooldown(int index) {
    if (UiCooldown* icon = At(uiCooldown, index, "uiCooldown")) icon->ResetCooldown();
}

void UiController::UnloadCooldown() {
    for (const auto& icon : uiCooldown)
        if (icon) icon->gameObject()->SetActive(false);
}

void UiController::OpenUiShowBuff(bool isShow) {
    SetActive(UiShowBuff, isShow, "UiShowBuff");
    // Runs for hiding as well as for showing.
    if (game::UiShowBuff* picker = game::UiShowBuff::Find()) picker->SetInitPump();
}

void UiController::ShowUiGacha(bool isShow, NpcGacha* npcGacha) {
    // The popup gets its npcGacha before the object goes on. On hiding, npcGacha is not used.
    if (isShow)
        if (UiGacha* popup = uigacha ? uigacha->GetComponent<UiGacha>() : nullptr) popup->ShowPopupGacha(npcGacha);
    SetActive(uigacha, isShow, "uigacha");
}

void UiController::ShowNotifyPk(const std::string& content) {
    // An unset object and an object without the component both leave this null, so the one test
    // below covers both.
    NotifyStatusPk* notice = notifyStatusPk ? notifyStatusPk->GetComponent<NotifyStatusPk>() : nullptr;
    if (Present(notice, "notifyStatusPk")) notice->ShowContent(content);
}

void UiController::OpenGacha(TypeEquipment typeEquipment, bool isVideo, const ItemGacha& item) {
    UiGachapon* roll = uiGachapon ? uiGachapon->GetComponent<UiGachapon>() : nullptr;
    if (!Present(roll, "uiGachapon")) return;
    // Keep this order: Init runs before the object goes on, and the reward is set up once it is
    // active.
    roll->Init();
    SetActive(uiGachapon, true, "uiGachapon");
    roll->SetUpReward(typeEquipment, isVideo, item);
}

// LATER(walkers): the challenge popup shows both names and powers and keeps the walker.
void UiController::OpenShowUiPk(const std::string& /*player*/, const std::string& /*cp*/, AiMove* /*ai*/) {
    // activeInHierarchy also looks at the parents, so a popup left on under a hidden parent does
    // not block the challenge.
    const bool gachaShown = uigacha && uigacha->activeInHierarchy();
    const bool collectionShown = shopGachaCharacter && shopGachaCharacter->activeInHierarchy();
    if (gachaShown || collectionShown) return;
    SetActive(uiNotifyPk, true, "uiNotifyPk");
}

void UiController::TutPump() {
    if (!Present(tutorial.get(), "tutorial")) return;
    tutorial->Show();
    // Pumping takes the buy hint down as well; TutGrow and TutSell only add their own hint.
    tutorial->SetActionShown(Tutorial::kTapToPumpAction, true);
    tutorial->SetActionShown(Tutorial::kBuyAction, false);
}

void UiController::TutGrow() {
    if (!Present(tutorial.get(), "tutorial")) return;
    tutorial->Show();
    tutorial->SetActionShown(Tutorial::kTapToLiftAction, true);
}

void UiController::TutSell() {
    if (!Present(tutorial.get(), "tutorial")) return;
    tutorial->Show();
    tutorial->SetActionShown(Tutorial::kSellAction, true);
}

void UiController::OpenPopupLuck(bool isShow, bool isPet, const std::string& content) {
    OpenPopUp(isShow, kOfferDoubleLuck);
    if (Present(popX2Luck.get(), "popX2Luck")) popX2Luck->SetContentPopup(isPet, content);
}

void UiController::OpenShowUiShopGacha(bool isShow) { SetActive(shopGachaCharacter, isShow, "shopGachaCharacter"); }

// Ends in the same state as OpenPopUp(false, -1).
void UiController::UnPopup() {
    for (const auto& panel : BuffClick)
        if (panel) panel->SetActive(false);
    SetActive(PopupBuff, false, "PopupBuff");
}

void UiController::ShowBubble(int index, bool isShow) {
    if (Present(objBubbleReward.get(), "objBubbleReward") && objBubbleReward->activeSelf() != isShow)
        objBubbleReward->SetActive(isShow);
    UiBubbleReward* bubble = At(uiBubbleRewards, index, "uiBubbleRewards");
    // A bubble that is already up is left as it is; bubbles come down through UnBubble.
    if (!bubble || bubble->gameObject()->activeSelf()) return;
    bubble->gameObject()->SetActive(isShow);
    // front() needs a list with an entry, which holds here because At found one. The parent is
    // switched on again because UnBubble switches it off.
    if (UiBubbleReward* first = uiBubbleRewards.front().get(); first && first->transform()->parent())
        first->transform()->parent()->gameObject()->SetActive(true);
}

void UiController::UnBubble() {
    // The empty test has to come first, since front() on an empty vector is undefined.
    if (!uiBubbleRewards.empty() && uiBubbleRewards.front() && uiBubbleRewards.front()->transform()->parent())
        uiBubbleRewards.front()->transform()->parent()->gameObject()->SetActive(false);
    for (const auto& bubble : uiBubbleRewards)
        if (bubble) bubble->gameObject()->SetActive(false);
}

}  // namespace game
