#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/GymBoosts.h"
#include "gameplay/Human.h"

namespace game {

class DataMuscleSetting;
class UiHighScore;
class UiMainLobby;
class UiMuscleUp;

// The player's figure. In the gym each lift gains muscle and grows the body by the cube-root
// rule through the growth tiers, a height in ft is shown with its record, muscle is sold for
// money and money buys the next weight. Lifts come from the lift button, the lobby's tap area,
// the tutorial and, after idle time, automatically. The mode controller sets it up (Init) and
// drives it every frame (UpdateLifting in the gym, UpdatePump on the battle map).
class Player : public Human {
public:
    static constexpr float kSellShrinkSeconds = 0.7f;

    void Init() override;
    void ScaleLifting() override;
    void SetSpeedPump() override {}  // the stroke interval follows the lift interval
    void SetModel(int index, bool isLifting) override;

    // One lift request (ignored while a cooldown runs or out of the gym).
    void OnClickWeightLifting(bool isAutoClick);
    // Single lifts a request: 5 with the five-click boost, else 2 with double hand, else 1.
    int LiftsPerRequest() const;
    void UpdateLifting();
    void UpdatePump();
    void OnClickSellMuscle();
    void OnClickSellMuscleX3();
    // Buys the next weight; false, changing nothing, when the money does not cover its price.
    bool OnClickBuy();
    void OnClickBuyVideo();
    void InitItemWeightHandLeft(const DataMuscleUp& table);
    void RemoveItemWeightHandLeft();
    void ReloadItemHandRight();

    // The timed boosts (GymBoosts): the callers pay their gems and sounds.
    void StartDoubleHand() { boosts.StartDoubleHand(); }
    void StartAutoClick(float time) { boosts.StartAutoClick(time); }
    void StartFiveClick() { boosts.StartFiveClick(); }
    void StartAutoX3Click() { boosts.StartX2Click(); }
    void StartAdd5Lvl(bool isBuff5LvlSpeed) { boosts.StartAdd5Lvl(isBuff5LvlSpeed); }
    const GymBoosts& Boosts() const { return boosts; }
    // The lift interval of the "LiftingSpeed" level of now, or of five levels higher while the
    // +5-levels boost runs.
    float LiftInterval() const;
    // The animator's "LiftingType" and "SpeedLifting" for that interval, twice as fast with double hand.
    void RefreshLiftAnimation();
    // Stores muscle, body scale and the body record.
    void SaveData();
    float GetHighScore() const;
    void SetHighScore();
    void TapGrow(bool isZoomIn);
    void SetActiveItem(bool isActive);
    void SetFollowCamera();
    void SettingCamLifting();
    // Back to the slim body after a return to the gym from another map.
    void ModelScaleMin();
    void SetXMuscle(float value) { value_x_muscle = value; }
    float GetXMuscle() const { return value_x_muscle; }

    void OnDisable() override;

    // Gym state.
    std::shared_ptr<DataMuscleSetting> muscleUp;
    int indexMuscleTarget = -1;
    float value_x_muscle = 1.0f;
    bool isTutDone = false;
    bool isTutSellDone = false;
    bool isOutGym = false;
    bool isCooldown = false;
    float _timeFillAmount = 0.0f;
    engine::Ref<engine::Image> imgCooldown;
    engine::Ref<engine::Button> btnWeightLifting;
    engine::Ref<engine::Button> btnSellMuscle;
    engine::Ref<game::UiMainLobby> uiMainLobby;
    const engine::Prefab* UiMuscleUp = nullptr;  // the floating gain text's template
    std::vector<engine::Ref<game::UiMuscleUp>> uiMuscleUps;
    int maxUi = 30;
    int indexUi = 0;
    bool isSell = false;
    float timeSell = 0.5f;
    bool isDoubleHand = false;
    bool isAutoClick = false;

    // Lifting camera and height display.
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::Transform> cameraMove;
    bool isTime = false;
    float timeCameraMove = 0.0f;
    float timer = 0.0f;
    engine::Ref<engine::Transform> objFt;
    std::vector<engine::Ref<engine::Transform>> objFts;
    engine::Ref<engine::Transform> pointHighScore;
    std::vector<engine::Ref<engine::Transform>> pointHighScores;
    engine::Ref<UiHighScore> uiHighScoreRecord;
    engine::Vector3 pointHighScoreRecord;
    float highReal = 0.0f;
    float tmpFt = 0.0f;
    engine::Tween tweenerFt;
    engine::Tween tween;

private:
    void BindButtons();
    void ApplyLiftUpgrades();
    void SetUpGymBody();
    void SetUpTravelBody();
    void SingleLift();
    void ShowMuscleUp(const std::string& number);
    // Muscle gained by one lift with the weight in hand and the multiplier.
    std::string MuscleGain() const;
    void ShowMuscle();
    void Sell(const std::string& newMoney);
    // Puts on the equipped body skin, if any; returns its id (-1 for none).
    int WearEquippedSkin();
    // Muscle, the given body scale and the body record.
    void SaveBody(float size);
    bool BuyNext(bool pay);
    void ResetDisplay();
    void PlaceRecordMarker();
    void AnchorMarkers();
    void SetUiHighScore(float high);
    void WriteHeight(float ft);
    void LiftCamera();
    engine::Routine DelayScale();

    engine::Coroutine delayScale;
    GymBoosts boosts{*this};
};

}  // namespace game
