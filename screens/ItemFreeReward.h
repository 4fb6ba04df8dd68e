#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "screens/RewardEndGame.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One milestone of the lucky wheel's free-reward bar: granted once enough wheel videos were
// watched.
class ItemFreeReward : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtNumberSpin;
    engine::Ref<engine::Image> imgBg;
    std::array<engine::Sprite, 2> listSprBg;  // [0] reached, [1] still open
    float WidthBar = 755;

    void Init(const RewardEndGame& data);
};

}  // namespace game
