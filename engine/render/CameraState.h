#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// The stages of a virtual camera's pipeline, in the order they run.
enum class CameraStage { Body, Aim, Noise, Finalize };

// Where a virtual camera puts the real camera. Body and aim write the raw pose; noise and other
// after-effects write the corrections, so that an extension may pin the raw pose and keep the shake.
struct CameraState {
    Vector3 rawPosition;
    Quaternion rawOrientation;
    Vector3 positionCorrection;          // world space, added to the raw position
    Quaternion orientationCorrection;    // applied after the raw orientation
    float fieldOfView = 60.0f;

    Vector3 finalPosition() const { return rawPosition + positionCorrection; }
    Quaternion finalOrientation() const { return rawOrientation * orientationCorrection; }

    // The final poses of `from` and `to` mixed by `t` in [0, 1]; the result has no corrections.
    static CameraState Lerp(const CameraState& from, const CameraState& to, float t);
};

}  // namespace engine
