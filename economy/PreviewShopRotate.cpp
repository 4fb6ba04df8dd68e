/*
 * Adds each drag to a running angle and sets the rotation from the total: 10 units at sensitivity
 * 3 give -30 degrees.
 */
#include "economy/PreviewShopRotate.h"

#include "engine/math/Quaternion.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void PreviewShopRotate::OnDrag(engine::PointerEventData& eventData) {
    engine::GameObject* model = objRotate.get();
    if (!model) return;
    x += rotationSensitivity * eventData.delta.x;
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(0, -x, 0));
}

}  // namespace game
