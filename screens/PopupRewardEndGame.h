#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/RewardEndGame.h"
#include "screens/UICanvas.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The reward popup: a track reward offered for a video (END_GAME), or the notice of a reward
// already granted (LUCKY_WHEEL). An owned item pays its replacement gold instead.
class PopupRewardEndGame : public UICanvas {
public:
    static constexpr const char* kPlacement = "video_reward_end_game";
    static constexpr int kVideoGems = 5;

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Button> btnVideo, btnClose, btnClaim;
    engine::Ref<engine::Text> txtCoinReplace;
    engine::Ref<engine::GameObject> objParentRewards;
    RewardEndGame _reward;

    void Init(const RewardEndGame& reward, TypeDialogReward type);
    // The reveal: shows the reward group with the reward sound.
    void ActiveReward();
    void OnClickBtnClose();
    void OnClickBtnVideo();
    void OnRewardedVideo();
    // The track's next reward, its progress back to 0.
    static void SetupNextReward();
    // The reward's item is already owned, so it pays its replacement gold.
    static bool IsOwned(const RewardEndGame& reward);

    void Start() override;
};

}  // namespace game
