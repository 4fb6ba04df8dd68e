/*
 * Copies a pose between the transform and the preset fields: SetPosition captures it, OnEnable
 * applies it.
 */
#include "framework/PresetPositioner.h"

#include "engine/core/Transform.h"

namespace game {

void PresetPositioner::OnEnable() {
    if (!canSet) return;
    engine::Transform* t = transform();
    if (isLocally) {
        t->SetLocalPosition(presetPosition);
        t->SetLocalRotation(presetRotation);
    } else {
        t->SetPosition(presetPosition);
        t->SetRotation(presetRotation);
    }
    // Scale is local in both modes, matching how SetPosition captures it.
    t->SetLocalScale(presetScale);
}

// Capture with the same isLocally that OnEnable will see, or a local pose is applied as a world
// one.
void PresetPositioner::SetPosition() {
    const engine::Transform* t = transform();
    presetPosition = isLocally ? t->localPosition() : t->position();
    presetRotation = isLocally ? t->localRotation() : t->rotation();
    presetScale = t->localScale();
}

}  // namespace game
