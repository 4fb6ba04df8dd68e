#pragma once

namespace game {

class BalloonRacingController;

// The gym's offers on the mode controller's timers and flags: the popup rotation (double hand,
// auto click, x2 click, then x2 luck once all three are up), the booster rotation (five-click,
// +5 speed), the upgrade hint's timer, and the open world's gem offer. Both rotations wait while a
// tutorial step runs; the popup rotation and the gem offer also while a popup is open.
class GymOffers {
public:
    static constexpr float kTutUpgradeSeconds = 20.0f;
    static constexpr float kGemRepeat = 40.0f;       // a declined gem offer comes back this often
    static constexpr float kGemFirstRepeat = 45.0f;  // and first this soon
    static constexpr int kLuckSlot = 3;              // the "Popup" slot the x2-luck and gem offers write

    explicit GymOffers(BalloonRacingController& scene) : scene(scene) {}

    void InitPopup();
    void CheckShowPopup();
    void CheckShowUiBuff();
    void CheckTimeTutUpgrade();
    void CheckShowPopupLobby();
    void ShowPopup();
    void ShowPopupGem();
    void SaveTimeTut();

private:
    void CheckGem();

    BalloonRacingController& scene;
};

}  // namespace game
