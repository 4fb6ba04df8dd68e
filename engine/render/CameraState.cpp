/*
 * Mixes two camera states for a blend, folding each one's corrections into the raw pose so that a
 * shake is not applied twice.
 */
#include "engine/render/CameraState.h"

#include "engine/math/Mathf.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& from, const CameraState& to, float t) {
    CameraState mixed;
    mixed.rawPosition = Vector3::Lerp(from.finalPosition(), to.finalPosition(), t);
    mixed.rawOrientation = Quaternion::Slerp(from.finalOrientation(), to.finalOrientation(), t);
    mixed.fieldOfView = Mathf::Lerp(from.fieldOfView, to.fieldOfView, t);
    return mixed;
}

}  // namespace engine
