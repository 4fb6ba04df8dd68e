#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "screens/UICanvas.h"

namespace game {

class PlayerDataManager;
class SoundManager;

// The settings panel: pauses the game while it is open and offers the music, sound-effect and
// vibration switches, each stored at once. In the gym it offers rating the game and closing;
// on every other map resuming, and home, which leaves the map for the gym.
class UISetting : public UICanvas {
public:
    static constexpr const char* kStorePage = "market://details?id=";

    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::Text> txtMusic;
    engine::Ref<engine::Image> iconMusic;
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::Text> txtSFX;
    engine::Ref<engine::Image> iconSFX;
    engine::Ref<engine::Button> btnVibration;
    engine::Ref<engine::Text> txtVibra;
    engine::Ref<engine::Image> iconVibra;
    // The switches' icons: [0] on, [1] off.
    std::array<engine::Sprite, 2> iconBgMusic, iconBgSound, iconBgVibra;
    engine::Ref<engine::Button> btnRateUs, btnClose, btnHome, btnResume;
    engine::Ref<engine::Button> btnSetting;  // the HUD's settings button, shown again on closing
    // The application's package identifier on the store: the build setting GYM_PACKAGE_ID
    // unless a scene sets another.
    std::string packageId = BuildPackageId();

    static std::string BuildPackageId();

    // Binds the buttons and shows the stored state of the switches.
    void Awake() override;
    // The camera pad is locked while the panel is enabled.
    void OnEnable() override;
    void OnDisable() override;

    // Opens the panel with the game paused (time scale 0) and the buttons of the loaded map.
    void Open();
    void Close();
    void OnClickHome();
    void OnClickResume();
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    // Opens the application's own store page.
    void Rate();

    // A switch's look: icon and text for on or off.
    void Music(bool isOn);
    void Sound(bool isOn);
    void Vibro(bool isOn);

private:
    void Bind(const engine::Ref<engine::Button>& button, void (UISetting::*handler)());
    // A sound switch: flipped from its stored value, shown, stored, then applied to the sound service.
    void ToggleAudio(bool (PlayerDataManager::*stored)(), void (PlayerDataManager::*store)(bool),
                     void (UISetting::*show)(bool), void (SoundManager::*apply)(bool));
};

}  // namespace game
