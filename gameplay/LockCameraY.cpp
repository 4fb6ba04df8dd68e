/*
 * Overwrites only the y of the camera's raw position, and only in the body stage.
 */
#include "gameplay/LockCameraY.h"

namespace game {

void LockCameraY::PostPipelineStage(engine::VirtualCamera& /*camera*/, engine::CameraStage stage,
                                    engine::CameraState& state, float /*deltaTime*/) {
    if (stage == engine::CameraStage::Body) state.rawPosition.y = m_YPosition;
}

}  // namespace game
