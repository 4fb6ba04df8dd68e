/*
 * Runs two timers in turn and then hands over to the walk. SetBattleTime arms the pump timer, and
 * Update counts it down until Explosion, which can also be called early, switches to the start
 * countdown. When that ends, the clock hides itself, records the balloon sizes in the game manager
 * and, if the game still runs, starts the walk. Meanwhile UpdatePower turns valueSize against
 * maxSize into the bar and the warning. Neither timer advances while the controller is absent or
 * not in game.
 */
#include "battles/UiBattleTime.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battles/AiPlayer.h"
#include "battles/PumpBalloon.h"
#include "engine/core/Time.h"
#include "framework/GameManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/Player.h"
#include "gameplay/SetCameraBattle.h"
#include "screens/TutorialStep.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"

namespace game {
namespace {

// Whole seconds, halves to even, as the clock labels show them.
int Rounded(float seconds) { return static_cast<int>(std::nearbyint(seconds)); }

void Paint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (engine::Image* target = image.get()) target->color = color;
}

}  // namespace

UiBattleTime* UiBattleTime::Find() {
    const UiController* screens = GameManager::Screens();
    const engine::GameObject* clock = screens ? screens->UiBattleTime.get() : nullptr;
    return clock ? clock->GetComponent<UiBattleTime>() : nullptr;
}

std::string UiBattleTime::TimeLabel(float seconds) {
    // The last frame may pass a time just below zero, which still reads "00:00" because -0.02
    // rounds to 0. Halves go to the even second: 9.5 reads "00:10" and 8.5 reads "00:08".
    const int n = Rounded(seconds);
    return n > 9 ? fmt::format("00:{}", n) : fmt::format("00:0{}", n);
}

std::string UiBattleTime::StartLabel(float seconds) { return fmt::format("Starting in {}", Rounded(seconds)); }

engine::GameObject* UiBattleTime::TimeParent() const {
    engine::Transform* parent = txtTime ? txtTime->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void UiBattleTime::SetBattleTime(float time, bool battle) {
    isBattle = battle;
    timeCheck = time;
    // The countdown is rearmed as well, so a clock used before starts again with its full five
    // seconds; with isStartRacing left on, Update would skip the pump phase.
    timerStartRacing = kStartSeconds;
    isStartRacing = false;
    UiSwitch::SetShown(txtStartRace, false);
    UiSwitch::SetParentShown(txtTime, true);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopSound(SoundManager::GameSound::Lobby);
        sound->PlayFxSound(SoundManager::GameSound::Play);
    }
}

void UiBattleTime::Explosion() {
    isStartRacing = true;
    UiSwitch::SetShown(txtStartRace, true);
    UiSwitch::SetParentShown(txtTime, false);
}

void UiBattleTime::SetFadeExplosion(float alpha) {
    // Only the alpha changes; the overlays keep the hue stored in colorFade.
    colorFade.a = alpha;
    Paint(imgOver, colorFade);
    Paint(imgOver2, colorFade);
}

// The burst effect replaces the danger overlay.
void UiBattleTime::SetUiExplosion(bool isActive) {
    UiSwitch::SetActive(objExplosion, isActive);
    if (isActive) UiSwitch::SetShown(imgOver, false);
}

void UiBattleTime::SetColorImage(const engine::Color& color) {
    Paint(imgPower, color);
    Paint(imgExplo, color);
}

void UiBattleTime::OnEnable() {
    UiSwitch::SetParentShown(txtTime, true);
    valueSize = 0;
    racing = BalloonRacingController::Current();
    // Read once here and kept, so RecordSizes goes by the tutorial's state at the opening of the
    // clock, even if the step is completed meanwhile.
    isTut = !tutorial_step::IsDone(tutorial_step::kFirstWin);
    // Made transparent before imgOver is shown again below, since SetUiExplosion may have left it
    // hidden after an earlier burst.
    SetFadeExplosion(0);
    UiSwitch::SetActive(objExplosion, false);
    UiSwitch::SetActive(obj, true);
    UiSwitch::SetShown(imgOver, true);
    if (SoundManager* sound = SoundManager::Instance()) sound->SettingWarning(true);
}

void UiBattleTime::OnDisable() {
    if (SoundManager* sound = SoundManager::Instance()) sound->SettingWarning(false);
}

void UiBattleTime::Update() {
    if (!racing || !racing->isInGame) return;
    if (isBattle && !isStartRacing) {
        timeCheck -= engine::Time::deltaTime();
        UiSwitch::SetText(txtTime, TimeLabel(timeCheck));
        // Explosion sets isStartRacing, so the check below already runs the countdown in this
        // frame, and its first label is computed from five seconds less one frame.
        if (timeCheck <= 0) Explosion();
        UpdatePower();
    }
    if (isStartRacing) UpdateCountdown();
}

void UiBattleTime::UpdateCountdown() {
    timerStartRacing -= engine::Time::deltaTime();
    UiSwitch::SetText(txtStartRace, StartLabel(timerStartRacing));
    // EndCountdown deactivates the object but does not leave this method, so the lines below still
    // run once more.
    if (timerStartRacing <= 0) EndCountdown();
    // The pressure is written from elsewhere, so it is floored here before the bar is scaled: -0.1
    // becomes 0.
    valueSize = std::max(valueSize, 0.0f);
    UpdatePower();
}

void UiBattleTime::EndCountdown() {
    gameObject()->SetActive(false);
    // Recorded before the walk starts, and also when the game is no longer running.
    RecordSizes();
    if (racing && racing->isInGame)
        StartWalk();
    else
        UiSwitch::SetParentShown(txtTime, false);
}

// The player's size first, then each contestant's in seat order; in the first battle the player's
// balloon is made twice the largest, so that it wins the race.
void UiBattleTime::RecordSizes() const {
    GameManager* manager = GameManager::Instance;
    if (!manager || !racing) return;
    PumpBalloon* player = racing->playerBattle ? PumpBalloon::Of(*racing->playerBattle) : nullptr;
    PlayerDataManager* data = PlayerDataManager::Instance;
    // Without a pump the player is entered with size 1, while a contestant without one is passed
    // over in the loop below.
    manager->SetMatching(player ? player->SizeBalloon() : 1.0f, data ? data->GetDataNameYou() : "");
    for (const auto& bot : racing->aiPlayerBattles) {
        const PumpBalloon* pump = bot ? PumpBalloon::Of(*bot) : nullptr;
        if (pump) manager->SetMatching(pump->SizeBalloon(), bot->GetName());
    }
    // Has to follow the SetMatching calls, since the largest size is read back from maxSizeBalloon
    // below. A largest of 1.5 gives the first battle's player a size of 3, set on both the pump
    // and the manager.
    manager->SetMaxSizeBalloon();
    if (!isTut) return;
    const float rigged = manager->maxSizeBalloon * 2;
    if (player) player->SetSizeBalloonTut(rigged);
    manager->SetSizeCharacter(rigged);
}

// Uses racing without a check, so the caller must have found it present, as EndCountdown does.
void UiBattleTime::StartWalk() {
    GameManager* manager = GameManager::Instance;
    if (manager) manager->isRevive = false;
    racing->StartMove();
    if (UiMainLobby* lobby = manager ? manager->MainLobby() : nullptr) UiSwitch::SetShown(lobby->btnPush, false);
    if (UiController* screens = GameManager::Screens()) screens->OpenLoadingTime(1);
    UiSwitch::SetActive(racing->objCam, true);
    UiSwitch::SetShown(racing->cameraBattle, false);
}

void UiBattleTime::UpdatePower() {
    const float ratio = maxSize > 0 ? valueSize / maxSize : 0.0f;
    // A ratio of 0.5 gives 0.3 + 0.14 = 0.44, and a ratio of 1 gives 0.58, the cap, so pressure
    // beyond the limit no longer grows the bar. While maxSize is 0 the ratio counts as 0 and the
    // bar rests at 0.3.
    const float scale = std::min(kBarMin + kBarGrowth * ratio, kBarMax);
    const engine::Vector3 bar{scale, scale, 0};
    if (imgPower) imgPower->transform()->SetLocalScale(bar);
    if (obj) obj->transform()->SetLocalScale(bar);
    // Strictly above the threshold, so exactly 0.8 does not warn yet. The warning sound is
    // switched by its volume alone, and the two labels take turns.
    const bool warn = ratio > kWarnFrom;
    if (SoundManager* sound = SoundManager::Instance()) sound->SetVolumeWarning(warn ? 1.0f : 0.0f);
    UiSwitch::SetShown(txtWarning, warn);
    UiSwitch::SetShown(txtMaxSize, !warn);
}

}  // namespace game
