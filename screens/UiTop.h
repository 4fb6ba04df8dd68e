#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/GameTypes.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UiAddMoney;

// The currency bar: money, gems and keys, following the wallet's currency event.
class UiTop : public engine::Component {
public:
    static constexpr float kGemCountSeconds = 0.3f;
    static constexpr int kKeySlots = 3;

    engine::Ref<engine::Text> txtGold;  // the player's money, formatted
    engine::Ref<engine::Text> txtGem;
    engine::Ref<UiAddMoney> gem;    // the rising gain text by the gem counter
    engine::Ref<UiAddMoney> money;  // by the money counter; not used
    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::Transform> transCoin;  // the counters' icons that pulse
    engine::Ref<engine::Transform> transGem;
    std::vector<engine::Ref<engine::Image>> listImgKeys;  // the key slots
    engine::Ref<engine::RectTransform> objKey;            // the key panel that slides in
    engine::Tween tweenCoin;  // the gem counter, made once and reused
    int tmpCoin = 0;          // the number the last gem count showed

    void Start() override;
    // The flying coins' destination: the parent of the money icon.
    engine::Transform* GetPosCoin() const;

private:
    void OnCurrency(TypeItem item);
    void ShowMoney();
    void CountGem();
    void SetKeys(bool isAnimation);
    static void Pulse(engine::Transform* icon);
};

}  // namespace game
