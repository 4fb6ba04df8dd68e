#pragma once
#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class Human;

// On a figure's animated model: the clips' events reach the figure through it. "ScalePump" is
// one pump stroke, "ScaleLifting" one lift's growth.
class AnimAction : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<Human> human;

    void ScalePump();
    void ScaleLifting();
    bool OnAnimationEvent(std::string_view functionName) override;
};

}  // namespace game
