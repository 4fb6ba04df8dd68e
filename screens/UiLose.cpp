/*
 * Runs the lose screen: each time it is enabled it draws a boost and shows its picture, then the
 * player either watches a video to revive or goes back to the gym. Once the video has paid,
 * OnReward picks one of two ways back. In the pump phase IEWaitRevive restores the phase and
 * applies the drawn boost itself; otherwise ReviveRacing sets revive flags on the GameManager and
 * loads the racing level again.
 */
#include "screens/UiLose.h"

#include "battles/PumpBalloon.h"
#include "battles/UiShowBuff.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "framework/Yielders.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "services/Analytics.h"
#include "services/ZephyrAdManager.h"

namespace game {
namespace {

BalloonRacingController* Mode() {
    LevelManager* level = LevelManager::Instance();
    return level ? level->balloonRacing.get() : nullptr;
}

// A missing link anywhere from the controller to the pump counts as no second balloon, and
// DrawBoost then keeps all three boosts.
bool HasSecondBalloon() {
    BalloonRacingController* mode = Mode();
    PumpBalloon* pump = mode && mode->playerBattle ? PumpBalloon::Of(*mode->playerBattle) : nullptr;
    return pump && pump->isDoubleBalloon;
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

void UiLose::ReiveRacingBuff(TypeShowBuff typeBuff) {
    UiShowBuff* picker = UiShowBuff::Find();
    if (!picker) {
        engine::Debug::LogError("UiLose: no boost picker for the revive boost");
        return;
    }
    if (typeBuff == TypeShowBuff::X2_Balloon)
        picker->AddBalloon();
    else if (typeBuff == TypeShowBuff::X2_SizeBalloon)
        picker->X2SizeBalloon();
    else
        picker->ShieldBalloon();
}

TypeShowBuff UiLose::DrawBoost(bool hasSecondBalloon) {
    int drawn = engine::Random::Range(0, 3);
    // A 0 is drawn again from 1 and 2. If the draws are even, each of those two ends up with 1/3 +
    // 1/3 x 1/2 = 1/2.
    if (drawn == 0 && hasSecondBalloon) drawn = engine::Random::Range(1, 3);
    return static_cast<TypeShowBuff>(drawn);
}

void UiLose::OnEnable() {
    typeShowBuff = DrawBoost(HasSecondBalloon());
    // The race revive goes through the GameManager, so the draw is left there as well as in this
    // screen.
    if (GameManager::Instance) GameManager::Instance->typeBuffReiveRacing = typeShowBuff;
    UiShowBuff* picker = UiShowBuff::Find();
    if (iconRevive && picker) {
        iconRevive->sprite = picker->GetIcon(static_cast<int>(typeShowBuff));
        iconRevive->SetNativeSize();
    }
}

void UiLose::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Asks IsShow after the base call, so the state the base class settled on decides, not the
    // argument.
    if (IsShow()) UiSwitch::SetShown(btnRevive, true);
}

void UiLose::Start() {
    if (btnNoTks) btnNoTks->onClick.AddListener([this] { OnClickBtnRetry(); });
    if (btnRevive) btnRevive->onClick.AddListener([this] { OnClickBtnRevive(); });
}

void UiLose::OnClickBtnRetry() {
    OnBackPressed();
    Analytics::LogEventByName("inter_lose_pump");
    GameManager* manager = GameManager::Instance;
    if (UiController* screens = GameManager::Screens()) screens->OpenBxhEndGame(false);
    if (UiMainLobby* lobby = manager ? manager->MainLobby() : nullptr) UiSwitch::SetShown(lobby->btnPush, false);
    if (manager) {
        // Both flags are set before the load call, so that the load can already read them.
        manager->isChangeToMapLifting = true;
        manager->isScaleMin = true;
        manager->LoadSceneLifting();
    }
    PlayButtonSound();
}

void UiLose::OnClickBtnRevive() {
    // The video can end after this screen is gone, so the callback holds a Ref and tests it
    // instead of using a bare `this`.
    engine::Ref<UiLose> self(this);
    ZephyrAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnReward();
        },
        kPlacement, true);
    PlayButtonSound();
}

void UiLose::OnReward() {
    if (!IsShow() || !gameObject()->activeInHierarchy()) {
        engine::Debug::LogWarning("UiLose: a payment after the lose screen closed gives nothing");
        return;
    }
    BalloonRacingController* mode = Mode();
    if (mode && mode->isPump)
        StartCoroutine(IEWaitRevive());
    else
        ReviveRacing();
    // Paid on top of either revive, without waiting for the pause in IEWaitRevive.
    if (GameManager::Instance) GameManager::Instance->Profile.AddGem(kReviveGems, "revive");
}

engine::Routine UiLose::IEWaitRevive() {
    co_await Yielders::Get(kRevivePause);
    OnBackPressed();
    GameManager* manager = GameManager::Instance;
    if (!manager) co_return;
    manager->GameStateController().ChangeState(GameState::LOBBY);
    UiController* screens = GameManager::Screens();
    if (screens) screens->OpenUiBattleTime(kReviveClock, true);
    if (UiMainLobby* lobby = manager->MainLobby()) {
        lobby->ActiveUiLobby(false);
        lobby->Show(true, true);
    }
    if (BalloonRacingController* mode = Mode()) {
        mode->Revive();
        // Set after Revive, so both flags end up true whatever Revive does to them.
        mode->isPump = true;
        mode->isBalloonNotExplosion = true;
    }
    // Comes last, once the pump phase is set up again; it is the boost whose icon the screen
    // showed.
    ReiveRacingBuff(typeShowBuff);
}

void UiLose::ReviveRacing() {
    GameManager* manager = GameManager::Instance;
    UiController* screens = GameManager::Screens();
    if (!manager) return;
    manager->isRevive = true;
    if (screens) screens->OpenBxhEndGame(false);
    manager->LoadLevelRacing();
    UiMainLobby* lobby = manager->MainLobby();
    if (lobby) lobby->ActiveUiLobby(false);
    // Hiding does not run the HUD's Init, so no start-line offer is made here.
    if (screens) screens->OpenUiRacing(false);
    if (lobby) UiSwitch::SetShown(lobby->btnPush, true);
    manager->isReviveRacing = true;
    OnBackPressed();
}

}  // namespace game
