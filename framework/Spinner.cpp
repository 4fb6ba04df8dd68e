/*
 * Adds speed times frame time to a running angle, restarted from the object's rotation on
 * enabling.
 */
#include "framework/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Spinner::OnEnable() { lastEulerAngles = transform()->eulerAngles(); }

void Spinner::Update() {
    lastEulerAngles += rotationSpeed * engine::Time::deltaTime();
    transform()->SetEulerAngles(lastEulerAngles);
}

}  // namespace game
