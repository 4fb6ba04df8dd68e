#pragma once
#include "engine/core/Ref.h"
#include "engine/render/CameraBody.h"
#include "engine/render/DollyPath.h"

namespace engine {

// A body stage that puts the camera on a path at a position set from code. Without a path the
// camera stays where it is.
class TrackedDolly : public CameraBody {
public:
    Ref<DollyPath> path;
    float pathPosition = 0;
    PathPositionUnits positionUnits = PathPositionUnits::PathUnits;

    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;
};

}  // namespace engine
