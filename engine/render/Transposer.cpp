/*
 * Sets the raw position to the follow target's position plus an offset that ignores the target's
 * rotation.
 */
#include "engine/render/Transposer.h"

#include "engine/render/VirtualCamera.h"

namespace engine {

void Transposer::MutateCameraState(const VirtualCamera& camera, CameraState& state, float /*deltaTime*/) {
    if (Transform* target = camera.follow.get()) state.rawPosition = target->position() + followOffset;
}

}  // namespace engine
