#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/RewardEndGame.h"
#include "screens/UICanvas.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ItemChest;

// The key-chest screen: closed chests opened with a key each for a little gold, except the first
// one opened after a key advert, which gives the screen's prize (or its replacement gold when
// owned). A key advert gives three keys, at most twice an opening; Close forfeits the keys left,
// Done keeps them.
class PopupChestKey : public UICanvas {
public:
    static constexpr const char* kPlacement = "video_reward_chest_key";
    static constexpr int kKeysPerVideo = 3;

    std::vector<engine::Ref<engine::GameObject>> listObjKeys;  // one per key slot
    std::vector<engine::Ref<ItemChest>> listChest;
    engine::Ref<engine::Image> imgIconReward;
    engine::Ref<engine::Button> btnVideo, btnClose, btnDone;
    RewardEndGame reward;
    int NumberWatchVideo = 0;  // key adverts since the screen was prepared
    bool IsOpenPrize = false;  // the prize has come out of a chest

    void Start() override;
    // Closing brings the lobby HUD back.
    void Show(bool isShown, bool isHideMain) override;
    // Prepares the screen for `prize`: every chest closed, the keys held shown (or the key
    // advert, with none).
    void Init(const RewardEndGame& prize);
    void SetLayoutKey();
    void OnClickBtnVideo();
    void OnRewardVideo();
    void OnClickBtnClose();
    void OnClickBtnDone();
};

}  // namespace game
