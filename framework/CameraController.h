#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

// The master scene's main camera.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::Camera> Camera;
};

}  // namespace game
