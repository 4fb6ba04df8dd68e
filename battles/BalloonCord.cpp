/*
 * Pulls a moving body toward its parent in proportion to the gap: with stiffness 40, a balloon 0.1
 * away accelerates at 4, whatever its mass.
 */
#include "battles/BalloonCord.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void BalloonCord::FixedUpdate() {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    engine::Transform* anchor = transform()->parent();
    if (!body || body->isKinematic || !anchor) return;
    body->AddForce((anchor->position() - transform()->position()) * stiffness, engine::ForceMode::Acceleration);
}

}  // namespace game
