#pragma once
#include <vector>

#include "engine/core/RuntimeModule.h"

namespace engine {

class Animator;

// Evaluates every active, enabled animator by the scaled frame time, after Update and routines,
// in the order they were awoken. Animators register themselves when awoken.
class AnimatorSystem : public RuntimeModule {
public:
    void OnAfterRoutines() override;

    void Register(Animator& animator);
    void Unregister(Animator& animator);

private:
    void Compact();

    std::vector<Animator*> animators;  // null where one went away during a pass
    bool hasGaps = false;
};

}  // namespace engine
