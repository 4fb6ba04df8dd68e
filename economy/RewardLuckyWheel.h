#pragma once
#include "economy/DataRewardLuckyWheel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// One slot view of the lucky wheel: the prize's icon and its gold label, kept upright while the
// wheel turns.
class RewardLuckyWheel : public engine::Component {
public:
    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Text> txtNumberCoin;

    void Start() override;
    void Update() override;
    // Gold shows its amount; a cosmetic its icon, or a coin with the replacement gold once owned.
    void Init(const DataRewardLuckyWheel& reward);

private:
    engine::Ref<engine::Transform> transIcon, transNumberCoin;  // taken on the first frame
};

}  // namespace game
