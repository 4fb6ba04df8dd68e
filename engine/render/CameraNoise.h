#pragma once
#include "engine/core/Component.h"
#include "engine/render/CameraState.h"

namespace engine {

// The noise stage of a virtual camera: a component beside it that shakes the camera. The shake
// is a fixed sum of sine waves per axis, so that runs repeat exactly; the gains scale it from code
// (an amplitude gain of 0 gives no shake at all).
class CameraNoise : public Component {
public:
    Vector3 positionAmplitude;                // world units along the camera's right, up, forward
    Vector3 rotationAmplitude{1.0f, 1.0f, 0.5f};  // degrees about the camera's x, y, z
    float frequency = 0.5f;                   // waves per second at a frequency gain of 1
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

    // Advances the shake by `deltaTime` and adds it to the corrections of `state`.
    void Apply(CameraState& state, float deltaTime);

private:
    double phase = 0;  // seconds of shake so far, scaled by the frequency gain
};

}  // namespace engine
