/*
 * Turns its object by the joystick's movement, adding each frame's delta to a stored yaw while the
 * level is in game.
 */
#include "gameplay/CameraRotate.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/LevelManager.h"
#include "gameplay/BalloonRacingController.h"
#include "gameplay/RotationJoystick.h"

namespace game {

void CameraRotate::Start() {
    if (LevelManager* level = LevelManager::Instance()) racingController = level->balloonRacing;
}

void CameraRotate::Update() {
    const BalloonRacingController* controller = racingController.get();
    if (!controller || !controller->isInGame) return;
    x += RotationJoystick::delta.x * rotationSensitivity;
    // Rebuilt from the stored yaw with no pitch or roll, so a tilt set elsewhere is overwritten.
    transform()->SetRotation(engine::Quaternion::Euler(0, x, 0));
}

}  // namespace game
