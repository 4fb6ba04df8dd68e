/*
 * Switches the object a component sits in, doing nothing when the component or its parent is
 * missing.
 */
#include "screens/UiSwitch.h"

#include "engine/core/Transform.h"

namespace game {

void UiSwitch::SetParentShown(const engine::Component* component, bool value) {
    if (!component) return;
    if (engine::Transform* parent = component->transform()->parent()) parent->gameObject()->SetActive(value);
}

}  // namespace game
