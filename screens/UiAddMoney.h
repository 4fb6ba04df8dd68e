#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
}

namespace game {

// A gain text that rises from beside a counter and then hides itself.
class UiAddMoney : public engine::Component {
public:
    static constexpr float kSpread = 50.0f;  // either side of the anchor
    static constexpr float kRise = 40.0f;
    static constexpr float kSpeed = 20.0f;  // units per second of game time

    engine::Ref<engine::Text> txtMoney;
    engine::Ref<engine::Transform> point;  // the anchor it rises from
    engine::Vector3 target;
    bool isUpdate = false;

    // Shows `text` near the anchor and starts it rising.
    void SetMoney(const std::string& text);
    void Update() override;
};

}  // namespace game
