#pragma once
#include "battles/TypeShowBuff.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "screens/UICanvas.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

// The lose screen: a revive for a video with a drawn pump boost (on the spot in the pump phase,
// by reloading the battle map in the race), or a retry back to the gym.
class UiLose : public UICanvas {
public:
    static constexpr const char* kPlacement = "video_reward_revive";
    static constexpr int kReviveGems = 5;
    static constexpr float kRevivePause = 0.2f;
    static constexpr float kReviveClock = 10.0f;

    engine::Ref<engine::Button> btnNoTks;
    engine::Ref<engine::Button> btnRevive;
    engine::Ref<engine::Image> iconRevive;
    TypeShowBuff typeShowBuff = TypeShowBuff::X2_Balloon;

    // A second balloon, a doubled limit, or else a shield, through the boost picker.
    static void ReiveRacingBuff(TypeShowBuff typeBuff);
    // A boost from 0 to 2, never the second balloon when `hasSecondBalloon`.
    static TypeShowBuff DrawBoost(bool hasSecondBalloon);

    void Show(bool isShown, bool isHideMain) override;
    void OnClickBtnRetry();
    void OnClickBtnRevive();
    void OnReward();

    void Start() override;
    void OnEnable() override;

private:
    engine::Routine IEWaitRevive();
    void ReviveRacing();
};

}  // namespace game
