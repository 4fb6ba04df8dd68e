#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

namespace game {

// A periodic squash-and-wiggle of a screen element, every few seconds while it is enabled.
class AnimationUI : public engine::Component {
public:
    static constexpr float kPeriod = 3.0f;

    float posY = 0.0f;  // the rest height
    float timer = kPeriod;
    bool isStop = false;  // set with the scene; stops the animation

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Stops a running animation and starts it again from the rest pose.
    void RestartAnimation();

private:
    void StopAnimation();
    engine::Routine Animate();
    void SetScale(float width, float height);
    void MoveToHeight(float y, float duration);

    engine::Coroutine routine;
};

}  // namespace game
