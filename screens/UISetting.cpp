/*
 * Pauses the game behind the settings panel and turns its buttons into stored settings or a change
 * of map. Open sets the pause flag and time scale 0 and picks the buttons by the loaded map; Close
 * undoes the pause, and both resume and home go through it. The switches flip the value held in
 * the player data, redraw, store it and pass it to the running game. With no player data they show
 * as on, and tapping them changes nothing.
 */
#include "screens/UISetting.h"

#include "economy/ShopCharacter.h"
#include "economy/UiUpgrade.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/platform/Application.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PlayerDataManager.h"
#include "framework/SoundManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/RotationJoystick.h"
#include "screens/UiController.h"
#include "screens/UiMainLobby.h"
#include "screens/UiSwitch.h"
#include "services/Analytics.h"

#ifndef GYM_PACKAGE_ID
#error "the build sets GYM_PACKAGE_ID, the application's package identifier on the store"
#endif

namespace game {
namespace {

constexpr int kVibrationOn = 0;  // the stored "Vibration" value: 0 on, 1 off
constexpr int kVibrationOff = 1;

// With no level or controller this answers Lobby, so Open then offers home and resume rather than
// close and rating.
TypeMap LoadedMap() {
    const LevelManager* level = LevelManager::Instance();
    const BalloonRacingController* mode = level ? level->balloonRacing.get() : nullptr;
    return mode ? mode->typeMap : TypeMap::Lobby;
}

void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void ShowSwitch(const engine::Ref<engine::Image>& icon, const std::array<engine::Sprite, 2>& sprites,
                const engine::Ref<engine::Text>& text, bool isOn, const char* onText, const char* offText) {
    if (engine::Image* image = icon.get()) {
        image->sprite = sprites[isOn ? 0 : 1];
        // Must follow the sprite change, since the size is taken from the sprite now set.
        image->SetNativeSize();
    }
    UiSwitch::SetText(text, isOn ? onText : offText);
}

void ShowJoystick(bool isShown) {
    UiController* ui = GameManager::Screens();
    if (!ui || !ui->joystickControl) return;
    ui->joystickControl->SetActive(isShown);
    if (!isShown) return;
    if (auto* stick = ui->joystickControl->GetComponent<engine::Joystick>()) stick->Activate();
}

// Everything a map may have open that the gym does not show.
void HideMapScreens(UiController& ui) {
    UiSwitch::SetActive(ui.UiRacing, false);
    UiSwitch::SetActive(ui.UiBattleTime, false);
    if (ui.UiMainLobby) UiSwitch::SetShown(ui.UiMainLobby->btnPush, false);
    ui.OpenFakeMatching(false);
}

void CloseShops(UiController& ui) {
    UiSwitch::SetShown(ui.UiUpgrade, false);
    ui.OpenShowUiShopGacha(false);
    if (ui.ShopCharacter) ui.ShopCharacter->OnBackPressed();
}

}  // namespace

std::string UISetting::BuildPackageId() { return GYM_PACKAGE_ID; }

void UISetting::Awake() {
    Bind(btnMusic, &UISetting::ToggleMusic);
    Bind(btnSound, &UISetting::ToggleSound);
    Bind(btnVibration, &UISetting::ToggleVibration);
    Bind(btnRateUs, &UISetting::Rate);
    Bind(btnClose, &UISetting::Close);
    Bind(btnHome, &UISetting::OnClickHome);
    Bind(btnResume, &UISetting::OnClickResume);
    PlayerDataManager* data = PlayerDataManager::Instance;
    // Only the look is set here; nothing is passed to the sound service.
    Music(!data || data->GetMusicSetting());
    Sound(!data || data->GetSoundSetting());
    Vibro(!data || data->GetVibrationSetting() == kVibrationOn);
}

void UISetting::Bind(const engine::Ref<engine::Button>& button, void (UISetting::*handler)()) {
    if (!button) return;
    // The listener holds a Ref instead of the bare pointer and tests it on every tap, so a tap
    // that finds no panel does nothing.
    engine::Ref<UISetting> self(this);
    button->onClick.AddListener([self, handler] {
        if (UISetting* panel = self.get()) (panel->*handler)();
    });
}

// The flag is static, so OnDisable has to release it or rotation would stay locked after the panel
// is gone.
void UISetting::OnEnable() { RotationJoystick::isLockRotate = true; }

void UISetting::OnDisable() { RotationJoystick::isLockRotate = false; }

void UISetting::Open() {
    Show(true, true);
    if (GameManager* manager = GameManager::Instance) manager->isPauseGame = true;
    engine::Time::SetTimeScale(0);
    const TypeMap map = LoadedMap();
    const bool inGym = map == TypeMap::Lifting;
    UiSwitch::SetShown(btnHome, !inGym);
    UiSwitch::SetShown(btnResume, !inGym);
    UiSwitch::SetShown(btnClose, inGym);
    UiSwitch::SetShown(btnRateUs, inGym);
    // Close does not bring the joystick back; OnClickResume does.
    if (map == TypeMap::Matching) ShowJoystick(false);
    ButtonSound();
}

void UISetting::Close() {
    Show(false, true);
    UiSwitch::SetShown(btnSetting, true);
    // Restored here so that resume and home reach their own work with time running again.
    engine::Time::SetTimeScale(1);
    if (GameManager* manager = GameManager::Instance) manager->isPauseGame = false;
    ButtonSound();
}

void UISetting::OnClickResume() {
    Close();
    const TypeMap map = LoadedMap();
    if (map == TypeMap::Matching || map == TypeMap::BalloonRacing) Analytics::LogEventByName("inter_Resume");
    if (map == TypeMap::Matching) ShowJoystick(true);
    if (GameManager* manager = GameManager::Instance) manager->isPauseGame = false;
}

void UISetting::OnClickHome() {
    GameManager* manager = GameManager::Instance;
    if (manager) {
        // Read before LoadSceneLifting, while the level still holds the map being left. Leaving
        // MapAll keeps isScaleMin as it was; leaving any other map sets it.
        if (LoadedMap() != TypeMap::MapAll) manager->isScaleMin = true;
        manager->isChangeToMapLifting = true;
    }
    Close();
    Analytics::LogEventByName("inter_Home");
    UiController* ui = GameManager::Screens();
    if (ui) HideMapScreens(*ui);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopSound(SoundManager::GameSound::BGM);
        sound->StopBalloonFly();
    }
    if (manager) {
        manager->LoadSceneLifting();
        manager->isRevive = false;
        manager->isReviveRacing = false;
        manager->isPauseGame = false;
    }
    if (ui) CloseShops(*ui);
}

void UISetting::ToggleMusic() {
    ToggleAudio(&PlayerDataManager::GetMusicSetting, &PlayerDataManager::SetMusicSetting, &UISetting::Music,
                &SoundManager::SettingMusic);
}

void UISetting::ToggleSound() {
    ToggleAudio(&PlayerDataManager::GetSoundSetting, &PlayerDataManager::SetSoundSetting, &UISetting::Sound,
                &SoundManager::SettingFxSound);
}

void UISetting::ToggleAudio(bool (PlayerDataManager::*stored)(), void (PlayerDataManager::*store)(bool),
                            void (UISetting::*show)(bool), void (SoundManager::*apply)(bool)) {
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (!data) return;
    // The new state comes from the stored value, not from the icon. Stored true gives isOn false:
    // the OFF look is shown, false is stored, and the sound service receives false.
    const bool isOn = !(data->*stored)();
    (this->*show)(isOn);
    (data->*store)(isOn);
    // The click is requested before the new value is applied to the sound service.
    ButtonSound();
    if (SoundManager* sound = SoundManager::Instance()) (sound->*apply)(isOn);
}

// Any stored value but 0 reads as off, so the switch turns on from it and stores 0.
void UISetting::ToggleVibration() {
    PlayerDataManager* data = PlayerDataManager::Instance;
    if (!data) return;
    // The stored number runs opposite to isOn: stored 0 gives false and stores 1, stored 1 gives
    // true and stores 0. GameManager::isVibration takes the plain on or off.
    const bool isOn = data->GetVibrationSetting() != kVibrationOn;
    Vibro(isOn);
    data->SetVibrationSetting(isOn ? kVibrationOn : kVibrationOff);
    ButtonSound();
    if (GameManager* manager = GameManager::Instance) manager->isVibration = isOn;
}

// Uses the member and not GYM_PACKAGE_ID, so an identifier set by a scene takes effect.
void UISetting::Rate() { engine::Application::OpenURL(kStorePage + packageId); }

void UISetting::Music(bool isOn) { ShowSwitch(iconMusic, iconBgMusic, txtMusic, isOn, "MUSIC ON", "MUSIC OFF"); }

void UISetting::Sound(bool isOn) { ShowSwitch(iconSFX, iconBgSound, txtSFX, isOn, "SFX ON", "SFX OFF"); }

void UISetting::Vibro(bool isOn) { ShowSwitch(iconVibra, iconBgVibra, txtVibra, isOn, "VIBRA ON", "VIBRA OFF"); }

}  // namespace game
