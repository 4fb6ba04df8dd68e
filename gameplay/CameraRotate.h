#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BalloonRacingController;

// The open world's camera pivot: the camera pad's sideways movement turns it about the world's up
// axis while the level is in game. The pad gives no movement while it is locked.
class CameraRotate : public engine::Component {
public:
    float rotationSensitivity = 3.0f;  // degrees per unit of pad movement
    float x = 0;                       // the yaw so far, in degrees
    engine::Ref<BalloonRacingController> racingController;  // the scene's, taken on the first frame

    void Start() override;
    void Update() override;
};

}  // namespace game
