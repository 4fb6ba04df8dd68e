#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A world-space label that faces the way the game manager's main camera looks, after every frame.
class UiLookAtCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> camera;  // taken on the first frame

    void Start() override;
    void LateUpdate() override;

    // Turns `label` to look the way `view` looks.
    static void FaceAlong(engine::Transform& label, const engine::Transform& view);
};

}  // namespace game
