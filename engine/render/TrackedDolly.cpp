/*
 * Replaces the camera's raw position with the path's point at pathPosition, measured in
 * positionUnits; orientation is untouched.
 */
#include "engine/render/TrackedDolly.h"

namespace engine {

void TrackedDolly::MutateCameraState(const VirtualCamera& /*camera*/, CameraState& state, float /*deltaTime*/) {
    if (const DollyPath* track = path.get()) state.rawPosition = track->EvaluatePosition(pathPosition, positionUnits);
}

}  // namespace engine
