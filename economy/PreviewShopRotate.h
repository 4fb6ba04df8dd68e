#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace game {

// A turntable stage: a sideways drag turns its model about the vertical axis.
class PreviewShopRotate : public engine::Component, public engine::IDragHandler {
public:
    float rotationSensitivity = 3;
    float x = 0;  // the angle turned so far
    engine::Ref<engine::GameObject> objRotate;

    void OnDrag(engine::PointerEventData& eventData) override;
};

}  // namespace game
