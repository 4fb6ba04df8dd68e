/*
 * Moves obj to Target or a step toward it: at speed 60, a frame of 0.02 s covers at most 1.2
 * units.
 */
#include "gameplay/SetCameraBattle.h"

#include "engine/core/Time.h"

namespace game {

void SetCameraBattle::LateUpdate() {
    if (!obj || !Target) return;
    const engine::Vector3 target = Target->position();
    if (isUpdate)
        obj->SetPosition(engine::Vector3::MoveTowards(obj->position(), target, speedRotate * engine::Time::deltaTime()));
    else
        obj->SetPosition(target);
}

}  // namespace game
