/*
 * Decides which virtual camera is live with the highest priority and runs the brains once per
 * pass. Brains are walked by index, and a leaving brain is set to null instead of erased, so the
 * list may change while a brain films; the gaps are swept after the loop.
 */
#include "engine/render/CameraRigSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

CameraRigSystem& CameraRigSystem::Get() { return Runtime::Get().Module<CameraRigSystem>(); }

void CameraRigSystem::OnAfterLateUpdate() {
    const std::size_t count = brains.size();  // brains enabled during the pass film from the next frame
    for (std::size_t i = 0; i < count; ++i)
        if (CameraBrain* brain = brains[i]) brain->Film();
    if (brainGaps) {
        std::erase(brains, nullptr);
        brainGaps = false;
    }
}

void CameraRigSystem::Add(VirtualCamera& camera) {
    // Adding a camera again moves it to the end, so it counts as the newest among equals.
    std::erase(cameras, &camera);
    cameras.push_back(&camera);
}

void CameraRigSystem::Remove(VirtualCamera& camera) { std::erase(cameras, &camera); }

void CameraRigSystem::Add(CameraBrain& brain) {
    if (std::find(brains.begin(), brains.end(), &brain) == brains.end()) brains.push_back(&brain);
}

void CameraRigSystem::Remove(CameraBrain& brain) {
    auto found = std::find(brains.begin(), brains.end(), &brain);
    if (found == brains.end()) return;
    *found = nullptr;
    brainGaps = true;
}

VirtualCamera* CameraRigSystem::Best() const {
    VirtualCamera* best = nullptr;
    // The comparison accepts equals, so of priorities 10, 20, 20 the third camera wins.
    for (VirtualCamera* camera : cameras)
        if (!best || camera->priority >= best->priority) best = camera;
    return best;
}

}  // namespace engine
