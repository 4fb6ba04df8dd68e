#pragma once
#include <string_view>

namespace engine {

// Implemented by components that answer the animation events of the Animator on their object
// (the original engine called a method by the event's function name on every component there).
// Mix it into a component: `class AnimAction : public Component, public IAnimationEventReceiver`.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // Runs the function named `functionName`; returns false when this receiver has no such function.
    virtual bool OnAnimationEvent(std::string_view functionName) = 0;
};

}  // namespace engine
