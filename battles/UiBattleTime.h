#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class BalloonRacingController;

// The battle clock of the master scene: the ten-second pump phase with the player's pressure bar
// and its warning above 80 %, then the five-second "Starting in" countdown, at whose end every
// contestant's balloon size is recorded and the walk to the start line begins. It stands still
// while the mode controller is not in game (the picker is open, the level has ended).
class UiBattleTime : public engine::Component {
public:
    static constexpr float kStartSeconds = 5.0f;
    static constexpr float kWarnFrom = 0.8f;  // share of the limit above which the warning shows
    static constexpr float kBarMin = 0.3f;
    static constexpr float kBarGrowth = 0.28f;
    static constexpr float kBarMax = 0.58f;

    engine::Ref<engine::Text> txtTime, txtMaxSize, txtWarning, txtStartRace;
    engine::Ref<engine::Image> imgPower;        // the pressure bar, scaled and tinted
    engine::Ref<engine::Image> imgExplo;        // tinted like the bar
    engine::Ref<engine::Image> imgOver, imgOver2;  // the danger overlays
    engine::Ref<engine::GameObject> obj;           // scaled like the bar
    engine::Ref<engine::GameObject> objExplosion;  // the burst effect
    float timeCheck = 0.0f;  // seconds left of the pump phase
    bool isBattle = false;
    float maxSize = 0.0f;    // the player's balloon's pressure limit (written by its pump)
    float valueSize = 0.0f;  // its pressure (likewise)
    engine::Color colorFade = engine::Color::red();  // the overlays' colour; its alpha is driven
    engine::Ref<BalloonRacingController> racing;     // taken when enabled
    float timerStartRacing = kStartSeconds;
    bool isStartRacing = false;  // the countdown runs
    bool isTut = false;          // the first battle: tutorial step 13 was open when the clock was enabled
    bool isExplosion = false;    // set by the player's pump on its first warning; nothing reads it

    // The clock of the master scene's registry, shown or not; null when there is none.
    static UiBattleTime* Find();
    // "00:10", "00:09": the seconds left rounded to the nearest whole (halves to even).
    static std::string TimeLabel(float seconds);
    static std::string StartLabel(float seconds);

    void SetBattleTime(float time, bool isBattle);
    // Ends the pump phase at once: the countdown takes over.
    void Explosion();
    void SetExplosion(bool isEffect) { isExplosion = isEffect; }
    void SetFadeExplosion(float alpha);
    void SetUiExplosion(bool isActive);
    void SetColorImage(const engine::Color& color);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateCountdown();
    void EndCountdown();
    void RecordSizes() const;
    void StartWalk();
    void UpdatePower();
    engine::GameObject* TimeParent() const;
};

}  // namespace game
