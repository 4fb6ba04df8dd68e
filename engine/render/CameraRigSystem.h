#pragma once
#include <vector>

#include "engine/core/RuntimeModule.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// Keeps the live virtual cameras, in the order they went live, and lets every enabled brain film
// after LateUpdate. Cameras and brains add themselves when enabled and leave when disabled.
class CameraRigSystem : public RuntimeModule {
public:
    // The running engine's rig system.
    static CameraRigSystem& Get();

    void OnAfterLateUpdate() override;

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    // The live camera of highest priority; of equals, the one that went live last. Null when none is.
    VirtualCamera* Best() const;
    const std::vector<VirtualCamera*>& liveCameras() const { return cameras; }

private:
    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;  // null where one left during a pass
    bool brainGaps = false;
};

}  // namespace engine
