#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// The pump battle's camera mover: after every frame its object trails the target point at a
// capped speed once following is on, and sits on it before that.
class SetCameraBattle : public engine::Component {
public:
    engine::Ref<engine::Transform> obj;     // the camera rig's moved object
    engine::Ref<engine::Transform> Target;  // the point it trails
    bool isUpdate = false;
    float speedRotate = 60.0f;  // units per second

    // Starts following.
    void SetMoveCamera() { isUpdate = true; }
    void LateUpdate() override;
};

}  // namespace game
