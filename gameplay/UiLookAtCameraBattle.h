#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace game {

class Human;

// A battle figure's name tag: shows the player's stored name or the figure's name, read once on
// its first frame, and faces the way the main camera looks after every frame.
class UiLookAtCameraBattle : public engine::Component {
public:
    engine::Ref<engine::Transform> camera;  // the main camera's, taken on the first frame
    engine::Ref<engine::Text> txtName;
    engine::Ref<Human> human;  // the figure it names
    bool isPlayer = false;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
