/*
 * Sets the camera noise gain every frame, to 1 while the main camera is behind the object and 0
 * otherwise, through references Awake takes once.
 */
#include "gameplay/ObjectBlur.h"

#include "engine/render/Camera.h"

namespace game {

void ObjectBlur::Awake() {
    if (virtualCamera) noise = virtualCamera->noise();
    if (engine::Camera* main = engine::Camera::main()) cameraMain = main->transform();
}

bool ObjectBlur::IsBehind() const {
    const engine::Transform* view = cameraMain.get();
    if (!view) return false;
    const engine::Vector3 toCamera = (view->position() - transform()->position()).normalized();
    // Exactly side-on gives 0, which counts as not behind.
    return engine::Vector3::Dot(toCamera, transform()->forward()) < 0;
}

void ObjectBlur::Update() {
    if (engine::CameraNoise* shake = noise.get()) shake->amplitudeGain = IsBehind() ? 1.0f : 0.0f;
}

}  // namespace game
