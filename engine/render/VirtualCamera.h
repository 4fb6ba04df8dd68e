#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraState.h"

namespace engine {

class CameraBody;
class CameraNoise;
class Transform;

// A camera position that a CameraBrain can film. It is live while its object is active and it is
// enabled; the brain films the live camera of highest priority. Each update runs its pipeline:
// the body stage beside it (TrackedDolly, Transposer; none: its own position), the aim (a look at
// `lookAt` when set; otherwise its own rotation), the noise stage beside it, and after each stage
// the extensions beside it (VirtualCameraExtension). The raw pose is written back to its transform
// when a body or an aim placed it.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;  // what the body stage follows
    Ref<Transform> lookAt;  // what the aim looks at
    float fieldOfView = 60.0f;

    bool IsLive() const { return isActiveAndEnabled(); }
    // The first enabled body stage on its object, or null.
    CameraBody* body() const;
    // The noise stage on its object (enabled or not), or null.
    CameraNoise* noise() const;

    // The state of its last update.
    const CameraState& state() const { return current; }
    // Runs the pipeline, once a frame: a second call in the same frame returns the first's state.
    const CameraState& UpdateCameraState(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Extend(CameraStage stage, CameraState& state, float deltaTime);

    CameraState current;
    std::int64_t updatedFrame = -1;
};

}  // namespace engine
