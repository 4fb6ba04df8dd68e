#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace game {

// The win screen's multiplier bar: a handle sweeping to and fro over the bar's values.
class ForceBar : public engine::Component {
public:
    static constexpr float kSweepSeconds = 1.0f;  // one pass from end to end

    engine::Tween handleAnimation;  // the handle's sweep, made on each enable
    engine::Ref<engine::RectTransform> handle;
    float MaxPosition = 600;
    float MinPosition = 0;
    std::vector<int> values{2, 3, 5, 3, 2};
    float positionLocal = 0;

    // The value under the handle. A handle past either end counts as on the nearest value, and a
    // bar without values gives 1, so the payout is never lost.
    int GetValue() const;
    void StopRunning();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
