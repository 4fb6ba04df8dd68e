#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "screens/UICanvas.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ItemFreeReward;
class RewardLuckyWheel;

// The lucky wheel: eight prize slots, a free spin every thirty minutes of the device clock, a
// few advert spins a day, and a bar of milestone rewards over all spins ever made.
//
// Slot i sits 45 * i degrees clockwise from the pointer at the top of the wheel (in the wheel's
// own frame), so a wheel turned to 45 * i degrees (counter-clockwise, the engine's positive z)
// has slot i under the pointer: a spin that draws slot i ends at 45 * i - 1800 degrees.
//
// A spin is spent when it starts: its prize is stored with it in one step, so that a game killed
// during the three-second turn pays that prize at its next start. While a spin runs both spin
// buttons are locked.
class LuckyWheel : public UICanvas {
public:
    static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
    static constexpr int NUMBER_ROTATE_AROUND = 5;
    static constexpr float TIME_ROTATE = 3.0f;
    static constexpr int kFreeSpinSeconds = 1800;
    static constexpr const char* kPlacement = "video_reward_lucky_wheel";

    engine::Ref<engine::Transform> wheel;
    engine::Ref<engine::Button> btnFreeSpin, btnVideoSpin;
    engine::Ref<engine::Button> btnClose;
    int slotWheel = 0;
    engine::Vector3 angleTarget;
    std::vector<engine::Ref<RewardLuckyWheel>> listItemRewards;  // in slot order
    std::vector<engine::Ref<ItemFreeReward>> listItemFreeSpin;  // the milestone cells
    engine::Ref<engine::Text> txtNumberDaily;
    engine::Ref<engine::RectTransform> rectPointNumberWatchVideoSpin;
    engine::Ref<engine::Text> txtNumberWatchVideo;
    engine::Ref<engine::Image> imgBarProcessWatchVideo;
    engine::Ref<engine::GameObject> objClockFreeSpin;
    engine::Ref<engine::Text> txtClockFreeSpin;
    float WidthBar = 755;
    float totalTimeReset = 0;
    bool isCoutdown = false;
    float _time = 0;

    void Start() override;
    void Update() override;
    // Opening refreshes the screen.
    void Show(bool isShown, bool isHideMain) override;
    void OnBackPressed() override;

    void Init();
    void StartRotateWheel(bool isFree);
    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    // The advert's reward: a spin, only while the wheel is shown (after the running one, if any).
    void OnRewardVideo();

    bool IsSpinning() const { return isSpinning; }
    // The slot whose view stands nearest the pointer at the top of the wheel; -1 without views.
    int SlotUnderPointer() const;
    // Pays the prize of a spin stored unpaid (by a game killed mid-turn); nothing when none is.
    static void PayStoredPrize();
    // The rotation a spin that draws `slot` ends at, in degrees.
    static float EndAngle(int slot);
    // The free-spin wait left: the whole seconds of the half hour since the stored free-spin time.
    // An unreadable time counts as long past; a time ahead of the device clock (set back since)
    // is stored again as now.
    static int FreeSpinSecondsLeft();

private:
    void OnCompleteRotate();
    void SetFreeSpinUsable(bool usable);
    void ShowClock(int seconds);
    void RefreshBar();
    void RefreshDailySpins();

    bool isSpinning = false;
    bool isVideoSpinQueued = false;  // an advert paid while a spin ran
    engine::Tween spin;
};

}  // namespace game
