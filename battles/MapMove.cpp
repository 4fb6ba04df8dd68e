/*
 * Moves the track against its own forward direction while a timed run lasts, braking a little on
 * each frame.
 */
#include "battles/MapMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void MapMove::SetRacing(float time) {
    isMove = true;
    timeMoveSetting = timeMove = time;
    speedMove = speedMoveSetting;
}

void MapMove::Update() {
    if (!isMove) return;
    const float dt = engine::Time::deltaTime();
    // From speed 10 over 2 s, frames of 0.5 s give 7.5, 5, 2.5 and 0.
    if (timeMoveSetting > 0) speedMove -= speedMoveSetting * dt / timeMoveSetting;
    timeMove -= dt;
    if (timeMove <= 0) isMove = false;  // this frame still moves
    engine::Transform* track = transform();
    track->SetPosition(track->position() - track->forward() * (speedMove * dt));
}

}  // namespace game
