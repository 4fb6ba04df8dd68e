/*
 * Moves the object along its forward axis, taking x and y from the start and only z from the
 * current position, so only depth builds up.
 */
#include "gameplay/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void CameraFollow::Start() { posNew = transform()->position(); }

void CameraFollow::Update() {
    engine::Transform* self = transform();
    posNew.z = self->position().z;
    self->SetPosition(posNew + self->forward() * (engine::Time::deltaTime() * speed));
}

}  // namespace game
