#pragma once
#include "engine/core/Component.h"
#include "engine/render/CameraState.h"

namespace engine {

class VirtualCamera;

// A component beside a virtual camera that adjusts its state after each stage of the pipeline
// (pinning the height after the body stage, say). Every enabled extension on the camera's object
// is called, in component order; one that throws is logged and the pipeline goes on.
class VirtualCameraExtension : public Component {
public:
    virtual void PostPipelineStage(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                   float deltaTime) = 0;
};

}  // namespace engine
