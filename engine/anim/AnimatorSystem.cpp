/*
 * Steps the registered animators from one flat list, in which each animator knows its own slot.
 * Unregistering blanks the slot without shifting the others, so a running pass keeps its place,
 * and the gaps are closed once the pass ends.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatorSystem::OnAfterRoutines() {
    const float deltaTime = Time::deltaTime();
    // Animators made during the pass (by an event handler) start on the next frame.
    const std::size_t count = animators.size();
    // Walked by index, since a registration during the pass may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i];
        if (animator && animator->isActiveAndEnabled() && !animator->IsDestroyPending()) animator->Evaluate(deltaTime);
    }
    if (hasGaps) Compact();
}

void AnimatorSystem::Register(Animator& animator) {
    animator.systemSlot = animators.size();
    animators.push_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    if (animator.systemSlot < animators.size() && animators[animator.systemSlot] == &animator) {
        animators[animator.systemSlot] = nullptr;
        hasGaps = true;
    }
    animator.system = nullptr;
}

void AnimatorSystem::Compact() {
    std::erase(animators, nullptr);
    // Erasing shifts entries down: in [A, null, C], C moves from slot 2 to 1.
    for (std::size_t i = 0; i < animators.size(); ++i) animators[i]->systemSlot = i;
    hasGaps = false;
}

}  // namespace engine
