#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

// The floating "+gain" text of a lift: placed at random over the HUD, it rises 40 units in its
// 2 s and hides itself. The player's figure pools these under the lobby HUD, which outlives the gym.
class UiMuscleUp : public engine::Component {
public:
    static constexpr float kLifeSeconds = 2.0f;

    engine::Ref<engine::Text> txtMuscleUp;
    bool isUpdate = false;
    engine::Vector2 target;
    engine::Ref<engine::RectTransform> rect;
    float timer = kLifeSeconds;

    // Shows "+" and the formatted number and starts rising.
    void SetUiMuscleUp(const std::string& txtScaleUp);
    // The texts already under `anchor`: they outlive the gym, so each new figure reuses them.
    static std::vector<engine::Ref<UiMuscleUp>> Spawned(const engine::Transform* anchor);

    void Awake() override;
    void OnEnable() override;  // under the lobby's spawn anchor, a fresh 2 s
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
