/*
 * Shakes a virtual camera by adding to the corrections of its state, leaving the raw pose alone.
 * The offsets depend only on the accumulated phase and the settings, with no random numbers.
 */
#include "engine/render/CameraNoise.h"

#include <cmath>

namespace engine {
namespace {
// Two waves per axis at unrelated rates and offsets, so that the axes do not move in step.
float Wave(double seconds, float frequency, int axis) {
    constexpr double kTwoPi = 6.283185307179586;
    static constexpr double kOffsets[6] = {0.0, 1.7, 3.1, 4.4, 2.3, 5.6};
    const double turn = kTwoPi * double(frequency) * seconds;
    const double first = std::sin(turn + kOffsets[axis]);
    const double second = std::sin(turn * 2.37 + kOffsets[(axis + 3) % 6]);
    // The two waves together reach at most 1.5, so the result stays within -1 and 1.
    return static_cast<float>((first + 0.5 * second) / 1.5);
}
}  // namespace

void CameraNoise::Apply(CameraState& state, float deltaTime) {
    // Advances even at zero amplitude. Summing the scaled steps lets the frequency gain change
    // without a jump in the shake.
    phase += double(deltaTime) * double(frequencyGain);
    if (amplitudeGain == 0.0f) return;
    auto axis = [&](float amplitude, int index) { return amplitude * amplitudeGain * Wave(phase, frequency, index); };
    const Vector3 shift{axis(positionAmplitude.x, 0), axis(positionAmplitude.y, 1), axis(positionAmplitude.z, 2)};
    const Vector3 turn{axis(rotationAmplitude.x, 3), axis(rotationAmplitude.y, 4), axis(rotationAmplitude.z, 5)};
    // The shift is along the camera's own axes, while the correction is in world space.
    state.positionCorrection += state.rawOrientation * shift;
    state.orientationCorrection = state.orientationCorrection * Quaternion::Euler(turn);
}

}  // namespace engine
