#pragma once
#include "engine/core/Component.h"
#include "engine/render/CameraState.h"

namespace engine {

class VirtualCamera;

// The body stage of a virtual camera: a component beside it that places the camera. The first
// enabled one on the camera's object is used; without one the camera stays at its own position.
class CameraBody : public Component {
public:
    // Writes the raw position (and may write the raw orientation) of `state`.
    virtual void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) = 0;
};

}  // namespace engine
