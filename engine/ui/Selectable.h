#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// A control that reacts to input while interactable: the base of buttons and input fields.
// A press selects it (see EventSystem); the canvas groups above can make it not interactable.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable = true;

    // Its own flag and every canvas group above it allow input.
    bool IsInteractable() const;
    bool isPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override {}
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
};

}  // namespace engine
