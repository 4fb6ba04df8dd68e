/*
 * Gates presses on a control by its own flag and the canvas groups above it; an accepted press
 * marks the control pressed and makes it the selected object.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = transform(); t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Tested before ignoreParentGroups, so a group that blocks input does so even when it
            // shuts out the groups above it.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!IsInteractable()) return;
    pressed = true;
    EventSystem::current().SetSelectedGameObject(gameObject());
}

// Does not ask IsInteractable, so a control blocked in mid-press is still released.
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) { pressed = false; }

}  // namespace engine
