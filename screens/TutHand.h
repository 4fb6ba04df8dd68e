#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace game {

// The joystick hint: a hand that loops along a path over the joystick until the player moves it.
class TutHand : public engine::Component {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kLoopSeconds = 2.0f;

    std::vector<engine::Ref<engine::Transform>> listTransPoint;  // the path's points
    engine::Ref<engine::Transform> transHands;                   // the moving hand
    std::vector<engine::Vector3> paths;                          // the points' world positions, taken once
    bool isTut = false;                                          // the joystick has moved
    engine::Tween tween;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine DelayMove();
    engine::Coroutine routine;
};

}  // namespace game
