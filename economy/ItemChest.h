#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "screens/RewardEndGame.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class PopupChestKey;

// One chest of the key-chest screen: a key opens it for gold or for the screen's prize.
class ItemChest : public engine::Component {
public:
    engine::Ref<engine::Button> btnChest;
    engine::Ref<engine::Image> imgIconReward;
    engine::Ref<engine::GameObject> objRewardCoin;
    engine::Ref<engine::Text> txtAmountCoin;
    engine::Ref<game::PopupChestKey> popupChestKey;
    RewardEndGame _reward;

    void Start() override;
    // Closes the chest.
    void Init(PopupChestKey* screen, const RewardEndGame& reward);
    void OnClickBtnChest();
    bool IsOpen() const;

private:
    void GiveGold();
    void GivePrize();
    void ShowGold(int amount);
};

}  // namespace game
