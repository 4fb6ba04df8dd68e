#pragma once
#include "engine/render/CameraBody.h"

namespace engine {

// A body stage that keeps the camera at a fixed world-space offset from its follow target.
// Without a target the camera stays where it is.
class Transposer : public CameraBody {
public:
    Vector3 followOffset{0, 0, -10};

    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
};

}  // namespace engine
