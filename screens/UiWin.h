#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "screens/RewardTrackDisplay.h"
#include "screens/UICanvas.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ForceBar;

// The win screen: the race's payout from the distance flown and the income bonuses, taken plainly
// or multiplied by the bar for a video (free on the first win), then back to the gym. Each
// opening pays once.
class UiWin : public UICanvas {
public:
    static constexpr const char* kPlacement = "video_x3_gold_end_game";
    static constexpr int kCollectGems = 1;
    static constexpr int kMultipliedGems = 5;
    static constexpr float kCollectReveal = 2.0f;  // the collect button waits this long after opening
    static constexpr float kFxDelay = 0.5f;
    static constexpr float kRateDelay = 0.5f;
    static constexpr float kLobbyDelay = 0.5f;
    static constexpr int kRateLevel = 4;

    engine::Ref<engine::Button> btnCollectGold;
    engine::Ref<engine::Button> btnX3Coin;  // child 0 the video look, child 1 the free look
    engine::Ref<engine::Text> txtCoin, txtCoinBonus, txtCoinBonusFree;
    engine::Ref<game::ForceBar> forceBar;
    engine::Ref<engine::GameObject> objFx;
    std::string moneyy = "0";
    bool isShowAd = false;
    bool isTutWin = false;
    RewardTrackDisplay track;  // the reward track's progress, counted on each opening

    const std::string& Money() const { return _money; }
    int Gold() const { return _gold; }

    // P = M × d + M × k: the payout base M, the distance flown d (tenths) and the income bonus k,
    // each product's fraction dropped.
    static std::string Payout(const std::string& base, float distance, float incomeBonus);
    // k = wing + (pet + 1.5 × income upgrade level), from the equipped items' income options.
    static float IncomeBonus();

    // Fills and arms the shown screen; `gold` is not used.
    virtual void Init(int gold);
    virtual void CalculateGold(int gold);
    virtual void CalculateMoney(const std::string& money);
    void SetupRewardEndGame();

    void OnClickBtnNoThank();
    void OnClickBtnX3Coin();
    void OnRewardVideo();

    void Start() override;
    void Update() override;

private:
    static float DistanceFlown();
    // Marks this opening paid; false when it already was.
    bool TakePayout();
    engine::Routine IEGoLobby(bool afterCollect);
    engine::Routine ShowFx();
    engine::Routine ShowRate();
    engine::Routine RevealCollect();

    std::string _money = "0";
    int _gold = 0;
    bool isPaid = false;
    bool isStarted = false;
};

}  // namespace game
