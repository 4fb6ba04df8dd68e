#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "screens/RewardEndGame.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DataRewardEndGame;

// The end-game track's progress display, held by the win screen and the rewards popup: each
// count adds one win to the current reward and offers it once its wins are reached.
class RewardTrackDisplay {
public:
    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kOfferDelay = 1.0f;

    engine::Ref<engine::Image> iconRewardBg, iconReward, imgProcessReward;
    engine::Ref<engine::Text> txtProcessReward, txtCoinReward;
    std::shared_ptr<DataRewardEndGame> dataRewards;
    int percentReward = 0;
    engine::Tween tweenCoin;
    int tmpPercent = 0;

    // Counts one win; once the current reward's wins are reached, the registry offers it after
    // kOfferDelay (the win screen may be gone by then). `checkRate`: below the target, schedules
    // the rate prompt from its remote level. An empty track counts nothing.
    void Count(bool checkRate);

private:
    // The count starts again only when its offer is shown: an offer that finds the popup open
    // comes back with the next win.
    static engine::Routine OfferLater(RewardEndGame reward);
    void ShowReward(const RewardEndGame& reward);
    void ShowProgress(float share);
};

}  // namespace game
