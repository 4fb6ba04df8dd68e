/*
 * Answers for a component through its owner object and hands enabling and routines to the Runtime,
 * so the owner must be set before the transform, name or active state is asked for.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name; }

bool Component::isActiveAndEnabled() const { return isEnabled && awoken && owner->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    Runtime& runtime = Runtime::Get();
    runtime.TreeChanged();
    // Disabling is passed on whatever state the object is in; enabling is sent only to an awoken
    // component on an active object that is not about to be destroyed.
    if (!value) return runtime.SendDisable(*this);
    if (awoken && owner->activeInHierarchy() && !IsDestroyPending()) runtime.SendEnable(*this);
}

Coroutine Component::StartCoroutine(Routine routine) { return Runtime::Get().StartRoutine(*this, std::move(routine)); }

void Component::StopCoroutine(const Coroutine& routine) {
    if (routine.valid()) Runtime::Get().StopRoutine(routine.id);
}

void Component::StopAllCoroutines() { Runtime::Get().StopRoutinesOf(*this); }

}  // namespace engine
