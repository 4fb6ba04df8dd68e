/*
 * Copies the camera's viewing direction to a label each frame, doing nothing if no camera was
 * found at the start.
 */
#include "gameplay/UiLookAtCamera.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "framework/CameraController.h"
#include "framework/GameManager.h"

namespace game {

void UiLookAtCamera::Start() {
    const GameManager* manager = GameManager::Instance.get();
    const CameraController* main = manager ? manager->MainCamera.get() : nullptr;
    if (main && main->Camera) camera = main->Camera->transform();
}

// Runs after the frame's updates, so a camera moved in them is followed without lag.
void UiLookAtCamera::LateUpdate() {
    if (const engine::Transform* view = camera.get()) FaceAlong(*transform(), *view);
}

void UiLookAtCamera::FaceAlong(engine::Transform& label, const engine::Transform& view) {
    // Uses the view direction, not the camera's position, so labels across the screen stay
    // parallel.
    label.SetRotation(engine::Quaternion::LookRotation(view.forward()));
}

}  // namespace game
