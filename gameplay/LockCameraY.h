#pragma once
#include "engine/render/VirtualCameraExtension.h"

namespace game {

// Pins its virtual camera's height once the body stage has placed it.
class LockCameraY : public engine::VirtualCameraExtension {
public:
    float m_YPosition = 10.0f;

    void PostPipelineStage(engine::VirtualCamera& camera, engine::CameraStage stage, engine::CameraState& state,
                           float deltaTime) override;
};

}  // namespace game
