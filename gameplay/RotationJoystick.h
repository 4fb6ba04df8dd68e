#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace game {

// An invisible pad over the right half of the screen whose finger turns the open world's camera.
// It is locked for its first 8 s and whenever a screen that covers the world sets isLockRotate.
class RotationJoystick : public engine::Component {
public:
    static constexpr float kStartLockSeconds = 8.0f;
    static constexpr float kDeadZone = 0.1f;  // slower movement turns nothing

    static inline engine::Ref<RotationJoystick> Instance;
    static inline engine::Vector2 delta;  // this frame's movement, in screen sizes per second
    static inline bool isPointerDown = false;  // a finger drives the pad
    static inline bool isLockRotate = false;   // set by the covering screens while they show

    int fingerId = 0;     // the driving finger
    bool isLock = false;  // the start-up lock

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine StartLock();
    void ForgetLiftedFingers();
    void FindDriver();
    void FollowDriver();

    engine::Coroutine lockRoutine;
    std::vector<int> leftFingers;  // fingers put down on the left half: they never drive
};

}  // namespace game
